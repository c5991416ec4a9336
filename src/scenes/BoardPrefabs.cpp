/*
 * Builds the playfield in code: block pictures, colliders, star parts, walls, trigger areas, and
 * the board and pool that use them. BodyShape describes a cell kind once and serves both the
 * painter and the collider, so that the two take their size from the same values. PaintShape turns
 * such a description into a sprite pixel by pixel, and BlockKind keeps the finished sets for the
 * whole run. The pool receives one builder per kind, and BuildPlayfield puts the pieces together
 * and hands the board and the bottom line to the game manager.
 */
#include "scenes/BoardPrefabs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Tags.h"
#include "data/LevelData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderers.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Resources.h"
#include "gameplay/Block.h"
#include "gameplay/BuffStar.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameOverCollider.h"
#include "scenes/BoardValues.h"
#include "scenes/LauncherValues.h"

namespace sv {
namespace {

using eng::Color;
using eng::Vec2;
namespace b = board;

// Procedural block art: each shape is a signed distance (negative inside), painted as a dark body, a
// bright rim and a soft glow outside.

struct Shape {
    enum class Kind { RoundRect, Triangle, Disc, Star } kind = Kind::RoundRect;
    Vec2 half{};                    // RoundRect: half extents
    float radius = 0;               // RoundRect and Triangle: corner radius; Disc: radius; Star: outer radius
    // The corners are relative to the shape's centre, which is also the centre of the painted
    // texture.
    std::array<Vec2, 3> corners{};  // Triangle
};

float Dot(Vec2 a, Vec2 c) {
    return Vec2::Dot(a, c);
}
float Cross(Vec2 a, Vec2 c) {
    return a.x * c.y - a.y * c.x;
}

// The half extents include the rounding, so r must not exceed either of them. The distance is
// taken to an inner rectangle smaller by r and then reduced by r. With half {1, 1} and r 0.25, the
// point (1.5, 0) gives q = (0.75, -0.75) and 0.75 - 0.25 = 0.5; the centre gives -0.75 - 0.25 =
// -1.
float RoundRectDistance(Vec2 p, Vec2 half, float r) {
    Vec2 q{std::fabs(p.x) - (half.x - r), std::fabs(p.y) - (half.y - r)};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float TriangleDistance(Vec2 p, const std::array<Vec2, 3>& v) {
    float best = 1e9f;
    float orientation = Cross(v[1] - v[0], v[0] - v[2]) > 0 ? 1.0f : -1.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        Vec2 e = v[(i + 1) % 3] - v[i];
        Vec2 w = p - v[i];
        // Clamping the projection to 0..1 keeps the nearest point on the edge itself instead of on
        // its endless line. Each edge must have some length, as Dot(e, e) is the divisor.
        Vec2 closest = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        // Squared lengths are compared, so a single square root at the end is enough.
        best = std::min(best, Dot(closest, closest));
        if (orientation * Cross(w, e) > 0) inside = false;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(best);
}

/// A triangle with rounded corners: the triangle shrunk about its incentre by the radius, grown back.
float RoundTriangleDistance(Vec2 p, const std::array<Vec2, 3>& v, float r) {
    // Each side length is that of the edge opposite a corner: a faces v[0], bb faces v[1] and c
    // faces v[2]. These are the weights that place the incentre.
    float a = (v[1] - v[2]).Length(), c = (v[0] - v[1]).Length(), bb = (v[2] - v[0]).Length();
    Vec2 incentre = (v[0] * a + v[1] * bb + v[2] * c) / (a + bb + c);
    float area = std::fabs(Cross(v[1] - v[0], v[2] - v[0])) / 2;
    float inradius = area / ((a + bb + c) / 2);
    // Scaling about the incentre moves all three edges inwards by the same r. For sides 3, 4 and 5
    // the area is 6 and half the perimeter 6, so the inradius is 1; with r 0.25 the triangle
    // shrinks to k = 0.75. The radius must stay below the inradius, or the inner triangle
    // collapses to a point or turns over.
    float k = (inradius - r) / inradius;
    std::array<Vec2, 3> inner{};
    for (int i = 0; i < 3; ++i)
        inner[static_cast<size_t>(i)] = incentre + (v[static_cast<size_t>(i)] - incentre) * k;
    return TriangleDistance(p, inner) - r;
}

float StarDistance(Vec2 p, float r, float innerRatio) {
    // The two unit vectors are mirror normals. Together with the fabs calls they fold the plane so
    // that the star's five points fall onto one half of the upper point, and a single edge is left
    // to measure.
    const Vec2 k1{0.809016994f, -0.587785252f};
    const Vec2 k2{-k1.x, k1.y};
    p.x = std::fabs(p.x);
    p -= k1 * (2.0f * std::max(Dot(k1, p), 0.0f));
    p -= k2 * (2.0f * std::max(Dot(k2, p), 0.0f));
    p.x = std::fabs(p.x);
    p.y -= r;
    // The edge runs from the tip at height r to the notch, which lies 36 degrees round from it at
    // innerRatio times r. A ratio of 0.45 therefore puts the notches at 0.45 of the outer radius.
    Vec2 ba = Vec2{-k1.y, k1.x} * innerRatio - Vec2{0, 1};
    // The edge vector is ba times r, hence the clamp to r and not to 1.
    float h = std::clamp(Dot(p, ba) / Dot(ba, ba), 0.0f, r);
    float side = p.y * ba.x - p.x * ba.y;
    return (p - ba * h).Length() * (side > 0 ? 1.0f : -1.0f);
}

float Distance(const Shape& s, Vec2 p) {
    switch (s.kind) {
        case Shape::Kind::RoundRect:
            return RoundRectDistance(p, s.half, s.radius);
        case Shape::Kind::Triangle:
            return RoundTriangleDistance(p, s.corners, s.radius);
        case Shape::Kind::Disc:
            return p.Length() - s.radius;
        case Shape::Kind::Star:
            return StarDistance(p, s.radius, 0.45f);
    }
    return 1;
}

Vec2 Extent(const Shape& s) {
    switch (s.kind) {
        case Shape::Kind::RoundRect:
            return s.half;
        case Shape::Kind::Triangle: {
            Vec2 e{};
            // The texture is centred on the origin, so the corner farthest from it on each axis
            // decides the room for both sides.
            for (Vec2 c : s.corners) e = {std::max(e.x, std::fabs(c.x)), std::max(e.y, std::fabs(c.y))};
            return e;
        }
        case Shape::Kind::Disc:
        case Shape::Kind::Star:
            return {s.radius, s.radius};
    }
    return {};
}

struct Paint {
    Color body;
    Color rim;
    Color glow;
    // Measured inwards from the outline, in world units like the distances.
    float rimWidth = b::kRimWidth;
};

// Alpha goes into the top byte, then red, green and blue: opaque red becomes 0xFFFF0000. Channels
// are clamped first, so an overbright colour cannot spill into its neighbour, and then rounded, so
// 0.5 becomes 128.
uint32_t Pack(Color c) {
    auto channel = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

/// Straight-alpha "over".
Color Over(Color top, Color under) {
    float a = top.a + under.a * (1 - top.a);
    // Two fully transparent colours have no defined mixture, and the division by a below would
    // fail.
    if (a <= 0) return Color::Clear();
    // Colours are weighted by their share of the final alpha. Half-transparent over
    // half-transparent gives a = 0.75, of which the top colour has 0.5 / 0.75, two thirds, and the
    // lower one a third.
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

eng::SpriteRef PaintShape(const std::string& name, const Shape& shape, const Paint& paint) {
    const float ppu = b::kArtPixelsPerUnit;
    // The margin on each side leaves room for the glow to fade out before the texture ends.
    Vec2 extent = Extent(shape) + Vec2{b::kGlowMargin, b::kGlowMargin};
    int w = static_cast<int>(std::ceil(extent.x * 2 * ppu)),
        h = static_cast<int>(std::ceil(extent.y * 2 * ppu));
    auto texture = std::make_shared<eng::Texture>(w, h);
    // Edges are softened over one and a half pixels, expressed in world units to match the
    // distances.
    const float aa = 1.5f / ppu;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples are taken at pixel centres. Texture rows run downwards while y runs upwards,
            // so row 0 maps to the top of the shape.
            Vec2 p{(x + 0.5f) / ppu - w / (2 * ppu), h / (2 * ppu) - (y + 0.5f) / ppu};
            float d = Distance(shape, p);
            // Coverage falls from 1 at three quarters of a pixel before the outline to 0 at three
            // quarters beyond it, and is one half exactly on it.
            float cover = std::clamp(0.5f - d / aa, 0.0f, 1.0f);
            // The same ramp, shifted by the rim width: below d = -rimWidth the body colour shows,
            // above it the rim colour.
            float rim = std::clamp(0.5f + (d + paint.rimWidth) / aa, 0.0f, 1.0f);
            Color inside = Color::Lerp(paint.body, paint.rim, rim);
            float fade = 1 - std::clamp(d / b::kGlowMargin, 0.0f, 1.0f);
            // Squaring makes the glow drop quickly near the outline: halfway through the margin,
            // fade is 0.5 and a quarter of the alpha is left. Where d is not positive the glow
            // keeps its full alpha, so it also shines through a translucent body.
            Color glow = paint.glow.WithAlpha(d > 0 ? paint.glow.a * fade * fade : paint.glow.a);
            Color pixel = Over(inside.WithAlpha(inside.a * cover), glow);
            texture->pixels()[static_cast<size_t>(y * w + x)] = Pack(pixel);
        }
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = name;
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = ppu;
    return sprite;
}

Paint HitPointPaint(Color c) {
    // The body is the rim colour darkened, so one palette entry sets the whole look of a block.
    Color body{c.r * b::kBodyDarkness, c.g * b::kBodyDarkness, c.b * b::kBodyDarkness, b::kBodyAlpha};
    return {body, c, c.WithAlpha(b::kGlowAlpha)};
}

bool IsTriangle(CellType kind) {
    return kind == CellType::Triangle0 || kind == CellType::Triangle90 || kind == CellType::Triangle180 ||
           kind == CellType::Triangle270;
}

/// The right triangle of a kind: the right angle at the bottom-left for Triangle0, turned a quarter
/// anticlockwise for each following kind.
std::array<Vec2, 3> TriangleCorners(CellType kind) {
    const float s = b::kTriangleSize / 2;
    std::array<Vec2, 3> corners{Vec2{-s, -s}, Vec2{s, -s}, Vec2{-s, s}};
    // Relies on the four triangle kinds being numbered consecutively in the order of their turns.
    int turns = static_cast<int>(kind) - static_cast<int>(CellType::Triangle0);
    for (auto& c : corners)
        for (int i = 0; i < turns; ++i) c = {-c.y, c.x};
    return corners;
}

Shape BodyShape(CellType kind) {
    Shape s;
    switch (kind) {
        case CellType::Block:
            s.half = {b::kBlockSize / 2, b::kBlockSize / 2};
            s.radius = b::kCornerRadius;
            break;
        case CellType::BlockRectangle:
            s.half = {b::kRectangleLength / 2, b::kRectangleWidth / 2};
            s.radius = b::kCornerRadius;
            break;
        case CellType::BlockRectangle90:
            s.half = {b::kRectangleWidth / 2, b::kRectangleLength / 2};
            s.radius = b::kCornerRadius;
            break;
        case CellType::BlockStart:
            s.kind = Shape::Kind::Disc;
            s.radius = b::kStarColliderRadius;
            break;
        // Whatever is not named above is treated as a triangle, so a new kind of another shape
        // needs its own case here, and in TextRoom as well.
        default:
            s.kind = Shape::Kind::Triangle;
            s.corners = TriangleCorners(kind);
            s.radius = b::kCornerRadius / 2;
            break;
    }
    return s;
}

std::shared_ptr<const Block_SO> MakeBlockKind(CellType kind) {
    auto config = std::make_shared<Block_SO>();
    config->blocktypes = kind;
    Shape shape = BodyShape(kind);
    std::string name = eng::Format("block_{0}", static_cast<int>(kind));
    if (kind == CellType::BlockStart) {
        Paint cell{Color::Hex(0x1A1440, 0.6f), b::kStarCellColor.WithAlpha(0.7f),
                   b::kStarCellColor.WithAlpha(0.18f)};
        // A star cell gets a single picture, whereas the other kinds get one per palette colour.
        config->blocksSprites.push_back(PaintShape(name, shape, cell));
        return config;
    }
    // The sprites keep the order of the palette, so an index into blocksSprites is an index into
    // the colours.
    for (size_t i = 0; i < b::kHitPointPalette.size(); ++i)
        config->blocksSprites.push_back(
            PaintShape(eng::Format("{0}_{1}", name, i), shape, HitPointPaint(b::kHitPointPalette[i])));
    return config;
}

eng::SpriteRef StarSprite() {
    Shape star;
    star.kind = Shape::Kind::Star;
    star.radius = b::kStarDiameter / 2;
    Color glow = b::kStarColor.WithAlpha(0.6f);
    return PaintShape("star", star, {b::kStarColor, Color::Hex(0xFFF6D8), glow, 0.02f});
}

eng::GameObject* Child(const char* name, eng::GameObject* parent, Vec2 local = {}) {
    eng::GameObject* go = eng::CreateGameObject(name, &parent->transform());
    go->transform().SetLocalPosition(local);
    return go;
}

void AddCollider(eng::GameObject* go, CellType kind) {
    Shape shape = BodyShape(kind);
    switch (shape.kind) {
        case Shape::Kind::RoundRect:
            // The box takes the full extents with square corners; the rounding exists in the
            // picture alone.
            go->AddComponent<eng::BoxCollider2D>()->SetSize(shape.half * 2);
            break;
        case Shape::Kind::Triangle: {
            std::array<Vec2, 3> c = shape.corners;
            // A negative cross product means clockwise corners, and swapping two of them makes the
            // order anticlockwise. TriangleCorners already delivers them anticlockwise, since its
            // turns do not change the order.
            if (Cross(c[1] - c[0], c[2] - c[0]) < 0) std::swap(c[1], c[2]);
            go->AddComponent<eng::PolygonCollider2D>()->SetPoints({c[0], c[1], c[2]});
            break;
        }
        default:
            go->AddComponent<eng::CircleCollider2D>()->SetRadius(shape.radius);
            break;
    }
}

/// Where the number sits: the centre, or the centroid of a triangle so that it stays inside.
Vec2 TextPosition(CellType kind) {
    if (!IsTriangle(kind)) return {};
    auto c = TriangleCorners(kind);
    // For Triangle0 the mean of (-s, -s), (s, -s) and (-s, s) is (-s/3, -s/3), shifted from the
    // cell's centre towards the right angle.
    return (c[0] + c[1] + c[2]) / 3;
}

/// How wide a block's number may be: its shape across, with a margin; a triangle's number sits on
/// its centroid, where the room left of it is a third of a leg.
float TextRoom(CellType kind) {
    switch (kind) {
        case CellType::BlockRectangle:
            return b::kRectangleLength * b::kTextRoomFill;
        case CellType::BlockRectangle90:
            return b::kRectangleWidth * b::kTextRoomFill;
        case CellType::Block:
        case CellType::BlockStart:
            return b::kBlockSize * b::kTextRoomFill;
        default:
            // A level cut through the centroid lies a third of a leg from the horizontal leg,
            // where the triangle is still two thirds of a leg wide.
            return b::kTriangleSize * 2 / 3 * b::kTextRoomFill;
    }
}

/// The star swells gently while the aim line points at it ("isAim").
eng::Animator* AddAimPulse(eng::GameObject* star) {
    auto* animator = star->AddComponent<eng::Animator>();
    eng::Transform* t = &star->transform();
    // The clips hold the bare transform pointer. It belongs to the same object as the animator, so
    // neither may be moved to another object on its own.
    auto scale = [t](float v) { t->SetLocalScale({v, v, 1}); };
    eng::AnimationClip idle{"Idle", 0.1f};
    // One key at scale 1 brings the star back to its normal size when the aim line leaves it in
    // the middle of a swell.
    idle.tracks.push_back({scale, {{0, 1}}});
    eng::AnimationClip aim{"Aim", b::kAimPulsePeriod, true};
    // The swell begins and ends at scale 1, so one pass leads into the next, and into Idle,
    // without a jump.
    aim.tracks.push_back({scale,
                          {{0, 1}, {b::kAimPulsePeriod / 2, b::kAimPulseScale}, {b::kAimPulsePeriod, 1}},
                          eng::Ease::InOutSine});
    animator->AddClip(idle);
    animator->AddClip(aim);
    animator->AddBoolState("isAim", false, "Idle");
    animator->AddBoolState("isAim", true, "Aim");
    return animator;
}

void AddStarParts(Block* block, eng::GameObject* root) {
    // The star has an object of its own, so the aim pulse scales the picture and leaves the cell's
    // collider and number alone.
    auto* star = Child("Star", root)->AddComponent<eng::SpriteRenderer>();
    star->sprite = StarSprite();
    star->color = Color::White();
    star->sortingOrder = b::kOrderStar;
    block->starSprite = star;
    block->starAnimator = AddAimPulse(star->gameObject());

    eng::GameObject* glowObject = Child("Glow", root);
    auto* glow = glowObject->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::SpriteFactory::Glow(b::kFreedStarGlowDiameter);
    glow->color = b::kStarColor.WithAlpha(0.45f);
    glow->sortingOrder = b::kOrderFreedGlow;
    // The glow starts switched off, as does the bubble below; the block and the buff star receive
    // references to them.
    glowObject->SetActive(false);
    block->starBrightness = glow;
    block->freedStarOrder = b::kOrderFreedStar;

    eng::GameObject* buffObject = Child("BuffStar", root);
    auto* area = buffObject->AddComponent<eng::CircleCollider2D>();
    area->SetRadius(b::kBuffStarRadius);
    // As a trigger the area reports contacts without deflecting what passes through it, unlike the
    // cell's own solid collider.
    area->SetTrigger(true);
    auto* buff = buffObject->AddComponent<BuffStar>();
    auto* particles = buffObject->AddComponent<eng::ParticleSystem>();
    particles->main.startColor = b::kStarColor;
    particles->main.startLifetime = 0.5f;
    particles->burstCount = 14;
    particles->colorOverLifetime = eng::Gradient::TwoColors(Color::White(), Color::White().WithAlpha(0));
    particles->sortingOrder = b::kOrderBubble;
    block->particuleBuff = particles;

    // Attached to the buff object rather than to the root, so switching that object off hides the
    // bubble too.
    eng::GameObject* bubbleObject = Child("Bubble", buffObject);
    auto* bubble = bubbleObject->AddComponent<eng::SpriteRenderer>();
    bubble->sprite = eng::SpriteFactory::Ring(b::kBubbleDiameter, b::kBubbleStroke);
    bubble->color = b::kBubbleColor;
    bubble->sortingOrder = b::kOrderBubble;
    bubbleObject->SetActive(false);
    buff->burbuja = bubbleObject;
    block->buffStarHandler = buff;
}

GameOverCollider* BuildTriggerArea(const char* name, eng::Transform* parent, float centreY, float height) {
    eng::GameObject* go = eng::CreateGameObject(name, parent);
    // A world position, so the area lands at centreY wherever the parent stands. The width below
    // reaches from one wall face to the other.
    go->transform().SetPosition({0, centreY, 0});
    // Blocks carry static colliders: a kinematic body of its own lets the area meet them.
    go->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    auto* area = go->AddComponent<eng::BoxCollider2D>();
    area->SetSize({2 * b::kWallX, height});
    area->SetTrigger(true);
    return go->AddComponent<GameOverCollider>();
}

void AddWall(eng::GameObject* walls, const char* name, Vec2 centre, Vec2 size, Vec2 faceCentre,
             Vec2 faceSize) {
    eng::GameObject* wall = Child(name, walls, centre);
    wall->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    // Both centres are given in the space of the walls object, and the difference makes the face
    // local to its wall. For the left wall this is half the thickness to the right, which puts the
    // visible line on the inner edge where balls bounce.
    eng::GameObject* face = Child("Face", wall, faceCentre - centre);
    auto* line = face->AddComponent<eng::SpriteRenderer>();
    line->sprite = eng::SpriteFactory::White();
    line->size = faceSize;
    line->color = b::kWallColor;
    line->sortingOrder = b::kOrderWalls;
}

}  // namespace

std::shared_ptr<LevelData> BoardPrefabs::LoadLevelData(const std::string& resource) {
    // The result is never null: a missing file leaves these defaults in place.
    auto data = std::make_shared<LevelData>();
    auto text = eng::Resources::LoadText(resource);
    if (!text) return data;
    try {
        from_json(eng::jsontext::Parse(*text), *data);
    } catch (const std::exception& e) {
        // The failure may come after some fields were already filled, so the whole object is set
        // back to its defaults instead of being left half read.
        eng::LogWarning("LevelData: " + resource + " no se puede leer (" + e.what() +
                        "); se usan los valores por defecto");
        *data = LevelData{};
    }
    return data;
}

std::shared_ptr<const Block_SO> BoardPrefabs::BlockKind(CellType kind) {
    // Drawn once per run, like every procedural sprite, and shared by all blocks of the kind.
    // Every kind at the first call: levels bring in new kinds as a session goes on, and sprites
    // drawn then would stay scattered over the memory of the scenes played in between.
    static const std::map<CellType, std::shared_ptr<const Block_SO>> kinds = [] {
        std::map<CellType, std::shared_ptr<const Block_SO>> all;
        // Walks the kinds by number, which needs them consecutive from Block to Triangle270. A
        // kind added after the last one must extend this range and the one in BlockTemplates.
        for (int k = static_cast<int>(CellType::Block); k <= static_cast<int>(CellType::Triangle270); ++k)
            all[static_cast<CellType>(k)] = MakeBlockKind(static_cast<CellType>(k));
        return all;
    }();
    auto it = kinds.find(kind);
    return it != kinds.end() ? it->second : kinds.at(CellType::Block);  // level files hold known kinds only
}

std::vector<BlockTemplate> BoardPrefabs::BlockTemplates() {
    std::vector<BlockTemplate> templates;
    for (int k = static_cast<int>(CellType::Block); k <= static_cast<int>(CellType::Triangle270); ++k) {
        auto kind = static_cast<CellType>(k);
        // The kind is captured by value because the builder is called long after the loop variable
        // is gone.
        templates.push_back({kind, [kind](eng::Transform* parent) { return BuildBlock(parent, kind); }});
    }
    return templates;
}

Block* BoardPrefabs::BuildBlock(eng::Transform* parent, CellType kind) {
    eng::GameObject* root = eng::CreateGameObject("Block", parent);
    // Inactive while it is put together: the block's enable step needs its parts in place.
    root->SetActive(false);
    root->SetTag(Tags::BLOCK);
    // No sprite is set here; the pictures arrive with blockSO below.
    auto* body = root->AddComponent<eng::SpriteRenderer>();
    body->sortingOrder = b::kOrderBlock;
    AddCollider(root, kind);
    auto* block = root->AddComponent<Block>();
    block->blockSO = BlockKind(kind);

    bool star = kind == CellType::BlockStart;
    if (star) AddStarParts(block, root);
    // The aim line passes through stars and marks the one it meets.
    if (star) root->SetLayer(launcher::kStarLayer);
    auto* text = Child("Text", root, TextPosition(kind))->AddComponent<eng::TextMesh>();
    bool thin = kind == CellType::BlockRectangle || kind == CellType::BlockRectangle90;
    text->characterSize = star               ? b::kStarTextSize
                          : thin             ? b::kThinHitPointTextSize
                          : IsTriangle(kind) ? b::kTriangleHitPointTextSize
                                             : b::kHitPointTextSize;
    text->maxWidth = TextRoom(kind);
    text->color = star ? b::kStarTextColor : b::kHitPointTextColor;
    text->bold = true;
    text->sortingOrder = b::kOrderBlockText;
    block->text = text;
    // The block is returned still inactive, and whoever takes it has to switch it on.
    return block;
}

eng::LineRenderer* BoardPrefabs::BuildConstellationLine(eng::Transform* parent) {
    eng::GameObject* go = eng::CreateGameObject("Linea", parent);
    auto* line = go->AddComponent<eng::LineRenderer>();
    // The two points are relative to the line's own object, so the line moves along with its
    // parent.
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = b::kLineWidth;
    line->SetColors(b::kLineColor, b::kLineColor);
    line->SetPositionCount(2);
    line->sortingOrder = b::kOrderLine;
    return line;
}

eng::GameObject* BoardPrefabs::BuildStartLine(eng::Transform* parent) {
    // A bare marker without a picture or collider; its position is what the board is given.
    eng::GameObject* go = eng::CreateGameObject("StartLine", parent);
    go->transform().SetPosition({0, b::kStartLineY, 0});
    return go;
}

GameOverCollider* BoardPrefabs::BuildBottomLine(eng::Transform* parent) {
    // The centre lies half a thickness below kBottomLineY, so the area's upper edge is exactly on
    // that height. The warning zone begins there and extends upwards, so the two meet without
    // overlapping.
    GameOverCollider* line = BuildTriggerArea(
        "BottomLine", parent, b::kBottomLineY - b::kBottomLineThickness / 2, b::kBottomLineThickness);
    // Where the game ends, shown before the danger warning says so.
    eng::GameObject* mark = Child("BottomLineMark", line->gameObject(), {0, b::kBottomLineThickness / 2});
    auto* rule = mark->AddComponent<eng::SpriteRenderer>();
    rule->sprite = eng::SpriteFactory::White();
    rule->size = {2 * b::kWallX, b::kBottomLineMarkWidth};
    rule->color = b::kBottomLineMarkColor;
    rule->sortingOrder = b::kOrderBottomLineMark;
    return line;
}

GameOverCollider* BoardPrefabs::BuildWarningZone(eng::Transform* parent) {
    return BuildTriggerArea("WarningZone", parent, b::kBottomLineY + b::kWarningZoneHeight / 2,
                            b::kWarningZoneHeight);
}

eng::GameObject* BoardPrefabs::BuildWalls(eng::Transform* parent) {
    eng::GameObject* walls = eng::CreateGameObject("Walls", parent);
    const float t = b::kWallThickness, h = b::kWallHeight;
    // The side walls hang down from the top wall's lower face, so their centre is half their
    // height below it.
    const float midY = b::kTopWallY - h / 2;
    AddWall(walls, "WallLeft", {-b::kWallX - t / 2, midY}, {t, h}, {-b::kWallX, midY},
            {b::kWallLineWidth, h});
    AddWall(walls, "WallRight", {b::kWallX + t / 2, midY}, {t, h}, {b::kWallX, midY}, {b::kWallLineWidth, h});
    // The top wall is longer by one thickness at each end and covers the side walls, which closes
    // the corners. With kWallX 3 and thickness 1 it spans -4 to 4, while the side walls fill 3 to
    // 4 on either side.
    AddWall(walls, "WallTop", {0, b::kTopWallY + t / 2}, {2 * (b::kWallX + t), t}, {0, b::kTopWallY},
            {2 * b::kWallX, b::kWallLineWidth});
    return walls;
}

Constelation* BoardPrefabs::BuildBoard(eng::Transform* parent, eng::GameObject* startLine) {
    auto* board = eng::CreateGameObject("Constelation", parent)->AddComponent<Constelation>();
    board->startBlockPosition = startLine;
    board->initialAdjust = b::kInitialAdjust;
    // The board receives a builder instead of a finished line, so it can create as many as it
    // needs under a parent of its choice.
    board->lineStarPrefab = [](eng::Transform* p) { return BuildConstellationLine(p); };
    board->levelData = LoadLevelData(b::kLevelDataConfig);
    return board;
}

PoolManager* BoardPrefabs::BuildPool(eng::Transform* parent) {
    auto* pool = eng::CreateGameObject("PoolManager", parent)->AddComponent<PoolManager>();
    pool->prefabsObjects = BlockTemplates();
    return pool;
}

BoardPrefabs::Playfield BoardPrefabs::BuildPlayfield(eng::Transform* parent, GameManager* gm) {
    Playfield p;
    p.pool = BuildPool(parent);
    // The start line has to exist before the board, which keeps a reference to it.
    p.startLine = BuildStartLine(parent);
    p.board = BuildBoard(parent, p.startLine);
    p.bottomLine = BuildBottomLine(parent);
    p.warningZone = BuildWarningZone(parent);
    p.walls = BuildWalls(parent);
    // The game manager is optional; without one the pieces are still built and returned, but the
    // caller must connect them. The pool, start line, warning zone and walls are handed over
    // through the result alone.
    if (gm) {
        gm->constelation = p.board;
        gm->gameOverTrigger = p.bottomLine;
    }
    return p;
}

}  // namespace sv
