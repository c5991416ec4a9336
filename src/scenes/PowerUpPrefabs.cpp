/*
 * Builds the power-up objects in code: the button panel with its inventory, the reward popup, the
 * parked rocket ball and the star tier bar with its marks. Icons are painted pixel by pixel from
 * signed-distance shapes, and the buttons, the popup's data and the tier bar all take them from
 * the same Icon method. For gameplay the popup comes first, then the rocket, then the panel,
 * because the super ball's button needs the rocket and the inventory needs finished buttons. The
 * builders only make and wire objects; the handlers they attach receive pointers to the widgets
 * and run them afterwards.
 */
#include "scenes/PowerUpPrefabs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/TextLocale.h"
#include "engine/anim/Animator.h"
#include "engine/render/Renderers.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"
#include "launcher/Ball.h"
#include "launcher/BallLauncher.h"
#include "powerups/ButtonPowerUp.h"
#include "powerups/DestroyObstaclePU.h"
#include "powerups/DestroyRowPU.h"
#include "powerups/ExplosiveBallPU.h"
#include "powerups/MoreBallsPU.h"
#include "powerups/PowerUpClaimHandler.h"
#include "powerups/PowerUpManager.h"
#include "scenes/PowerUpValues.h"
#include "ui/PanelTierStarsProgressHandler.h"
#include "ui/TierStarHandler.h"

namespace sv {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
namespace p = powerup;

// Icons: shapes given as signed distances in pixels (negative inside), painted over one another
// with a soft glow outside each, into a 128 x 128 texture.

uint32_t Pack(Color c) {
    // Clamping comes before the scaling, so a value outside 0 to 1 cannot spill into the
    // neighbouring channel's bits. Rounding takes 0.5 to 128.
    auto channel = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    // Alpha sits in the top byte, then red, green and blue: opaque red packs to 0xFFFF0000. Unpack
    // relies on the same layout, so change both together.
    return channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Inverse of Pack. A byte survives the trip to float and back unchanged, so repainting a pixel
// adds no drift of its own.
Color Unpack(uint32_t v) {
    auto channel = [v](int shift) { return static_cast<float>((v >> shift) & 0xffu) / 255.0f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

/// Straight-alpha "over".
Color Over(Color top, Color under) {
    // The lower colour counts only through what the top leaves uncovered. With both alphas at 0.5
    // the result has alpha 0.75, made of two thirds top colour and one third under colour.
    float a = top.a + under.a * (1 - top.a);
    // Two fully transparent colours would otherwise divide by zero in mix.
    if (a <= 0) return Color::Clear();
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// A point 30 pixels from the centre of a disc of radius 32 gives -2, which is two pixels inside.
float Disc(Vec2 q, Vec2 centre, float radius) {
    return Vec2::Distance(q, centre) - radius;
}

// Projects q on the line from a to b and clamps to the ends, which makes the caps round and
// lengthens the stroke by halfWidth at each end. The two ends must differ, since the projection
// divides by their squared distance.
float Segment(Vec2 q, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 ab = b - a;
    float t = std::clamp(Vec2::Dot(q - a, ab) / Vec2::Dot(ab, ab), 0.0f, 1.0f);
    return Vec2::Distance(q, a + ab * t) - halfWidth;
}

// `half` includes the rounded corners: the box is shrunk by the radius, measured, then grown back.
// With half 16 and radius 5, a point 20 to the right of the centre is 9 from the inner box and so
// 4 outside the outline. The radius must not exceed the smaller half; when equal to it, the box
// becomes a capsule.
float Box(Vec2 q, Vec2 centre, Vec2 half, float radius) {
    Vec2 d{std::fabs(q.x - centre.x) - (half.x - radius), std::fabs(q.y - centre.y) - (half.y - radius)};
    Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return outside.Length() + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

/// Paints one shape over what the texture holds; `glow` pixels of soft light outside it.
template <class Shape>
void Paint(eng::Texture& t, Shape shape, Color color, float glow = 0) {
    // Each call blends over the pixels already there, so the order of the Paint calls is the
    // stacking order of the shapes.
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // Samples the middle of the pixel and flips the rows, so shapes are written with y up:
            // row 0 of a texture 128 high is at y = 127.5.
            Vec2 q{x + 0.5f, t.height() - (y + 0.5f)};
            float d = shape(q);
            // The edge fades over one pixel: full cover at d = -0.5, half at 0, none at 0.5.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            // The halo starts at 0.45 on the outline and falls with the square of the distance.
            // With a glow of 10, a pixel 5 away gets 0.25 * 0.45, about 0.11. Testing glow first
            // keeps the division away from zero.
            float halo = glow > 0 && d > 0 ? std::pow(1 - std::clamp(d / glow, 0.0f, 1.0f), 2.0f) * 0.45f : 0;
            // The larger of the two is taken, not the sum, so the halo does not brighten the faded
            // edge pixels.
            float a = std::max(cover, halo) * color.a;
            if (a <= 0) continue;
            uint32_t& pixel = t.pixels()[static_cast<size_t>(y) * t.width() + x];
            // `a` already contains the colour's own alpha, so it replaces that alpha here and must
            // not be multiplied by it again.
            pixel = Pack(Over(color.WithAlpha(a), Unpack(pixel)));
        }
}

// The drawing functions below use fixed pixel coordinates with this point as the centre, which
// holds only for a 128 x 128 texture. Another texture size would need all their numbers scaled.
constexpr Vec2 kMid{64, 64};

void DrawSuperBall(eng::Texture& t) {
    const Color gold = Color::Hex(0xFFC94A), flame = Color::Hex(0xFF7A2E);
    // The rays stand 45 degrees apart, starting at 22.5 so that none lies on an axis. With the
    // round caps each covers radii 36 to 60, leaving a gap of 4 around the disc of 32 that
    // follows; that disc's glow falls over the gap and the inner ray ends.
    for (int i = 0; i < 8; ++i) {
        Vec2 dir = Vec2::FromAngle(22.5f + 45.0f * i);
        Paint(
            t, [&](Vec2 q) { return Segment(q, kMid + dir * 40, kMid + dir * 56, 4); }, flame, 6);
    }
    Paint(
        t, [](Vec2 q) { return Disc(q, kMid, 32); }, gold, 10);
    Paint(
        t,
        [](Vec2 q) {
            // A highlight up and to the left. It reaches about 25 pixels from the centre, so it
            // stays within the disc of 32.
            return Disc(q, kMid + Vec2{-9, 9}, 12);
        },
        Color::Hex(0xFFF6D8));
}

void DrawRowDestroy(eng::Texture& t) {
    const Color block = Color::Hex(0x56B4E9), beam = Color::Hex(0xEAF8FF);
    // Three blocks 32 wide, covering x from 10 to 42, 48 to 80 and 86 to 118, with gaps of 6
    // between them.
    for (float x : {26.0f, 64.0f, 102.0f})
        Paint(
            t,
            [x](Vec2 q) {
                return Box(q, {x, 64}, {16, 16}, 5);
            },
            block, 4);
    Paint(
        t,
        [](Vec2 q) {
            // The half height equals the corner radius, so the beam is a capsule, from x = 4 to
            // 124 across all three blocks.
            return Box(q, kMid, {60, 5}, 5);
        },
        beam, 12);
}

void DrawObstacleDestroy(eng::Texture& t) {
    const Color rock = Color::Hex(0x9A8C86), crater = Color::Hex(0x6B5F5A), cross = Color::Hex(0xFF6B6B);
    Paint(
        t,
        [](Vec2 q) {
            Vec2 d = q - kMid;
            // Five bumps around the circle move the outline between radius 34 and 42. The result
            // is not an exact distance, only near enough around the outline for the soft edge and
            // the glow.
            float bumps = 4 * std::sin(5 * std::atan2(d.y, d.x));
            return d.Length() - (38 + bumps);
        },
        rock, 5);
    Paint(
        t,
        [](Vec2 q) {
            return Disc(q, kMid + Vec2{-12, 10}, 8);
        },
        crater);
    Paint(
        t,
        [](Vec2 q) {
            return Disc(q, kMid + Vec2{14, -12}, 6);
        },
        crater);
    Paint(
        t,
        [](Vec2 q) {
            // The minimum of two distances is the union of the shapes. Painting the cross in one
            // pass keeps the halo of one stroke from falling over the other.
            return std::min(Segment(q, {30, 30}, {98, 98}, 6), Segment(q, {30, 98}, {98, 30}, 6));
        },
        cross, 6);
}

void DrawAddBalls(eng::Texture& t) {
    const Color ball = Color::Hex(0xF4FAFF), plus = Color::Hex(0x7CF0B0);
    // Neighbouring balls are about 6 pixels apart, less than the glow of 8, so a later ball's halo
    // slightly tints the ones painted before it.
    for (Vec2 c : {Vec2{40, 40}, Vec2{80, 40}, Vec2{60, 74}})
        Paint(
            t, [c](Vec2 q) { return Disc(q, c, 17); }, ball, 8);
    Paint(
        t,
        [](Vec2 q) {
            return std::min(Segment(q, {92, 100}, {120, 100}, 5), Segment(q, {106, 86}, {106, 114}, 5));
        },
        plus, 5);
}

/// The super ball in flight: a bright head and a flame tail behind it (the sprite's up axis is its nose).
void DrawRocket(eng::Texture& t) {
    Paint(
        t,
        [](Vec2 q) {
            // The half width narrows from 14 at the head (y = 84) to 3.2 at the tail (y = 30). The
            // clamp keeps it from changing further beyond either end.
            return Segment(q, {64, 30}, {64, 84}, 14 - (84 - std::clamp(q.y, 30.0f, 84.0f)) * 0.2f);
        },
        p::kRocketTrail, 8);
    Paint(
        t,
        [](Vec2 q) {
            return Disc(q, {64, 86}, 24);
        },
        p::kRocketColor, 8);
    Paint(
        t,
        [](Vec2 q) {
            return Disc(q, {58, 92}, 9);
        },
        Color::Hex(0xFFF6D8));
}

// UI building blocks.

GameObject* CanvasObject(const char* name, eng::Transform* parent, int order) {
    GameObject* holder = parent ? parent->gameObject() : nullptr;
    GameObject* go = eng::CreateUIObject(name, holder, {0, 0}, {1, 1});
    go->AddComponent<eng::Canvas>()->sortingOrder = order;
    return go;
}

/// A UI element centred at `centre` of its parent's bottom-left corner, `size` reference pixels.
GameObject* Box(const char* name, GameObject* parent, Vec2 centre, Vec2 size) {
    return eng::CreateUIObject(name, parent, {0, 0}, {0, 0}, centre, size);
}

/// A UI element centred on its parent's centre, offset by `offset`.
GameObject* Centred(const char* name, GameObject* parent, Vec2 offset, Vec2 size) {
    return eng::CreateUIObject(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
}

// Images ignore taps unless asked otherwise, so decorations do not block the button under them.
// The sprite may be null when a handler is to fill it in later.
eng::Image* AddImage(GameObject* go, eng::SpriteRef sprite, Color color, bool raycast = false) {
    auto* image = go->AddComponent<eng::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

/// A rounded plate drawn at its size in reference pixels, so its corners stay round.
eng::SpriteRef Panel(Vec2 size, float corner) {
    constexpr float kPixelsPerUnit = 100;
    // Dividing by the same 100 that is passed as the density gives one texture pixel per reference
    // pixel: a plate of 200 x 100 with corner 40 is made as 2 x 1 units with corner 0.4.
    return eng::SpriteFactory::RoundedRect(size.x / kPixelsPerUnit, size.y / kPixelsPerUnit,
                                           corner / kPixelsPerUnit, kPixelsPerUnit);
}

eng::Text* AddLabel(GameObject* go, float size, Color color, bool bold = true) {
    auto* text = go->AddComponent<eng::Text>();
    text->fontSize = size;
    text->color = color;
    text->bold = bold;
    return text;
}

// No wording is set here: the label and its key go to a TextLocale on the same object, so the
// label has to exist first.
eng::Text* LocalizedLabel(GameObject* go, const char* key, float size, Color color, bool bold = true) {
    eng::Text* text = AddLabel(go, size, color, bold);
    go->AddComponent<TextLocale>(text, key);
    return text;
}

// One flag drives both input settings, so a group that starts hidden also lets taps through to
// what lies beneath it.
eng::CanvasGroup* AddGroup(GameObject* go, float alpha, bool interactable) {
    auto* group = go->AddComponent<eng::CanvasGroup>();
    group->alpha = alpha;
    group->interactable = interactable;
    group->blocksRaycasts = interactable;
    return group;
}

// Adds the component for the type and its tuning values; a type without one gives null. rocketBall
// matters only to the super ball and is null when there is no launcher.
PowerUpHandler* AddPowerUp(GameObject* go, PowerUpType type, Ball* rocketBall) {
    switch (type) {
        case PowerUpType::SuperBall: {
            auto* superBall = go->AddComponent<ExplosiveBallPU>();
            superBall->countAdjacentBlocks = p::kSuperBallExplosionCount;
            superBall->rocketBall = rocketBall;
            return superBall;
        }
        case PowerUpType::RowDestroy: {
            auto* rows = go->AddComponent<DestroyRowPU>();
            // The shake arrays are read in the order strength, roughness, fade-in, fade-out, here
            // and for the extra balls.
            rows->magnitud = p::kRowShake[0];
            rows->roughness = p::kRowShake[1];
            rows->fadeIn = p::kRowShake[2];
            rows->fadeOut = p::kRowShake[3];
            return rows;
        }
        case PowerUpType::ObstacleDestroy:
            // Nothing to tune here: the shake for this one is among the obstacle values, as
            // kDestroyShake.
            return go->AddComponent<DestroyObstaclePU>();
        case PowerUpType::AddBalls: {
            auto* balls = go->AddComponent<MoreBallsPU>();
            balls->magnitud = p::kBallsShake[0];
            balls->roughness = p::kBallsShake[1];
            balls->fadeIn = p::kBallsShake[2];
            balls->fadeOut = p::kBallsShake[3];
            return balls;
        }
        default:
            return nullptr;
    }
}

// Called only once AddPowerUp has succeeded, so the default case can only be AddBalls.
const char* ButtonName(PowerUpType type) {
    switch (type) {
        case PowerUpType::SuperBall:
            return "btnSuperBall";
        case PowerUpType::RowDestroy:
            return "btnRowDestroy";
        case PowerUpType::ObstacleDestroy:
            return "btnObstacleDestroy";
        default:
            return "btnAddBalls";
    }
}

/// One power-up button: its plate, icon and counter badge, and the power-up itself.
PowerUpHandler* BuildPowerUpButton(GameObject* panel, PowerUpType type, float x, Ball* rocketBall) {
    const Vec2 size{p::kButtonSize, p::kButtonSize};
    GameObject* go = Box("btnPowerUp", panel, {x, p::kPanelCentreY}, size);
    const Vec2 rim = size + Vec2{2 * p::kButtonRim, 2 * p::kButtonRim};
    AddImage(Centred("Rim", go, {}, rim), Panel(rim, 40), p::kButtonRimColor);
    // Of the button's images, only the plate takes taps. It is made after the rim and before the
    // icon, which gives the drawing order from back to front.
    AddImage(Centred("Plate", go, {}, size), Panel(size, 36), p::kButtonColor, true);
    eng::Image* icon = AddImage(Centred("Icon", go, {0, p::kIconRaise}, {p::kIconSize, p::kIconSize}),
                                PowerUpPrefabs::Icon(type), Color::White());
    icon->preserveAspect = true;
    GameObject* badge = Centred("Count", go, p::kCountOffset, p::kCountSize);
    AddImage(badge, Panel(p::kCountSize, 24), p::kCountBadgeColor);
    eng::Text* count =
        AddLabel(eng::CreateUIObject("Text", badge, {0, 0}, {1, 1}), p::kCountFontSize, p::kCountTextColor);

    auto* button = go->AddComponent<eng::Button>();
    // Not interactable dims the icon, which is what the player looks at.
    button->targetGraphic = icon;
    go->AddComponent<ButtonPowerUp>();
    PowerUpHandler* powerUp = AddPowerUp(go, type, rocketBall);
    // BuildPanel leaves a null result out of the inventory.
    if (!powerUp) return nullptr;
    go->SetName(ButtonName(type));
    powerUp->btnActive = button;
    powerUp->txtCountValue = count;
    return powerUp;
}

/// The tier mark's looks: locked (dim), unlocked (lit) and the unlock pop from one to the other.
eng::Animator* AddTierAnimator(GameObject* mark, eng::Image* plate, eng::Image* icon) {
    auto* animator = mark->AddComponent<eng::Animator>();
    // The clips keep Refs and test them at every call, so an animation step is harmless once the
    // mark or one of its images is gone.
    eng::Ref<GameObject> target = mark;
    eng::Ref<eng::Image> plateRef = plate, iconRef = icon;
    // k runs from 0, the locked colour with the icon at alpha 0.45, to 1, the unlocked colour with
    // the icon fully opaque.
    auto lit = [plateRef, iconRef](float k) {
        if (plateRef) plateRef->color = Color::Lerp(p::kTierLockedColor, p::kTierUnlockedColor, k);
        if (iconRef) iconRef->color = Color::White().WithAlpha(0.45f + 0.55f * k);
    };
    auto scale = [target](float s) {
        if (target) target->transform().SetLocalScale({s, s, 1});
    };
    // The two resting clips have no length and one key per track. Both set light and scale, so
    // entering either gives the full pose whatever played before.
    eng::AnimationClip locked{"Locked", 0};
    locked.tracks.push_back({lit, {{0, 0}}});
    locked.tracks.push_back({scale, {{0, 1}}});
    eng::AnimationClip unlocked{"Unlocked", 0};
    unlocked.tracks.push_back({lit, {{0, 1}}});
    unlocked.tracks.push_back({scale, {{0, 1}}});
    const float t = p::kTierUnlockTime;
    // Light and scale peak together at 40% of the time, then the scale settles back to 1. The last
    // values equal the Unlocked pose, so passing on to it shows no jump.
    eng::AnimationClip unlock{"Unlock", t};
    unlock.tracks.push_back({lit, {{0, 0}, {t * 0.4f, 1}}});
    unlock.tracks.push_back({scale, {{0, 1}, {t * 0.4f, p::kTierUnlockPop}, {t, 1}}, eng::Ease::OutQuad});
    animator->AddClip(locked);
    animator->AddClip(unlocked);
    animator->AddClip(unlock);
    // False selects the dim look and true the lit one, whatever the parameter's name suggests.
    // Code that sets it has to follow this mapping.
    animator->AddBoolState(std::string(TierStarHandler::ANIM_BOOL_ISLOCK), false, "Locked");
    animator->AddBoolState(std::string(TierStarHandler::ANIM_BOOL_ISLOCK), true, "Unlocked");
    animator->AddTriggerTransition(std::string(TierStarHandler::ANIM_TG_UNLOCK), "Unlock");
    return animator;
}

}  // namespace

eng::SpriteRef PowerUpPrefabs::Icon(PowerUpType type) {
    // The pixel count also serves as the density, so an icon sprite is one unit across; UI images
    // then size it by their own rectangle.
    const int px = p::kIconPixels;
    switch (type) {
        case PowerUpType::SuperBall:
            return eng::SpriteFactory::Custom("pu_superball", px, px, px, DrawSuperBall);
        case PowerUpType::RowDestroy:
            return eng::SpriteFactory::Custom("pu_rowdestroy", px, px, px, DrawRowDestroy);
        case PowerUpType::ObstacleDestroy:
            return eng::SpriteFactory::Custom("pu_obstacledestroy", px, px, px, DrawObstacleDestroy);
        case PowerUpType::AddBalls:
            return eng::SpriteFactory::Custom("pu_addballs", px, px, px, DrawAddBalls);
        default:
            return nullptr;
    }
}

PowerUpManager* PowerUpPrefabs::BuildGameplayPowerUps(eng::Transform* parent, BallLauncher* launcher) {
    // The inventory subscribes to the popup when it is enabled, and takes its power-ups as they are
    // when it wakes: both are made before it.
    BuildClaimPopup(parent);
    // Without a launcher there is no ball to copy. The panel is still built, and the super ball
    // simply gets a null rocket.
    Ball* rocket = launcher ? BuildRocketBall(parent, *launcher) : nullptr;
    return BuildPanel(parent, launcher, rocket);
}

PowerUpClaimHandler* PowerUpPrefabs::BuildClaimPopup(eng::Transform* parent) {
    GameObject* root = CanvasObject("PowerUpClaim", parent, p::kOrderClaimPopup);
    root->AddComponent<eng::CanvasGroup>();
    GameObject* dim = eng::CreateUIObject("Dim", root, {0, 0}, {1, 1});
    // The dim covers the whole screen, not just the reference area, and takes taps so that they do
    // not reach what is behind the popup.
    dim->GetComponent<eng::RectTransform>()->screenEdge = eng::ScreenEdge::Fill;
    AddImage(dim, eng::SpriteFactory::White(), p::kDimColor, true);

    GameObject* card = Box("Card", root, {eng::kReferenceWidth / 2, p::kCardCentreY}, p::kCardSize);
    auto* cardGroup = card->AddComponent<eng::CanvasGroup>();
    // The rim is 8 larger in total, so 4 shows on each side, and its corner of 52 is the plate's
    // 48 plus those 4, which keeps the two curves parallel.
    AddImage(Centred("Rim", card, {}, p::kCardSize + Vec2{8, 8}), Panel(p::kCardSize + Vec2{8, 8}, 52),
             p::kCardRimColor);
    AddImage(Centred("Plate", card, {}, p::kCardSize), Panel(p::kCardSize, 48), p::kCardColor, true);

    // First step: the reward, to be tapped open.
    GameObject* reward = eng::CreateUIObject("RewardImage", card, {0, 0}, {1, 1});
    auto* rewardGroup = AddGroup(reward, 1, true);
    AddImage(Centred("Glow", reward, {0, p::kRewardY}, {p::kRewardGlowSize, p::kRewardGlowSize}),
             eng::SpriteFactory::Glow(4), p::kRewardGlowColor);
    AddImage(Centred("Star", reward, {0, p::kRewardY}, {p::kRewardStarSize, p::kRewardStarSize}),
             eng::SpriteFactory::Star(4, 0.45f, 100), p::kRewardStarColor);
    LocalizedLabel(Centred("TapText", reward, {0, p::kTapY}, {p::kCardSize.x, 90}), "gp_powerup_claim_tap",
                   p::kTapFontSize, p::kSoftTextColor);
    GameObject* tap = eng::CreateUIObject("btnTapToReward", card, {0, 0}, {1, 1});
    // Fully transparent, yet a raycast target, which makes the whole card tappable. It is a
    // sibling of the reward and not its child, so the reward group's alpha and input settings do
    // not affect it.
    AddImage(tap, eng::SpriteFactory::White(), Color::Clear(), true);
    auto* tapButton = tap->AddComponent<eng::Button>();

    // Second step: what it is, and the claim button.
    GameObject* details = eng::CreateUIObject("PopUpReward", card, {0, 0}, {1, 1});
    // This step lies over the tap button but starts hidden and not blocking, so the first tap
    // passes through it. Were it to block from the start, the reward could not be opened.
    auto* detailsGroup = AddGroup(details, 0, false);
    // Alpha is forced to 1 so that the first step does not show through once this one is visible;
    // the group's alpha still fades the whole step.
    AddImage(details, Panel(p::kCardSize, 48), p::kCardColor.WithAlpha(1), true);
    eng::Text* amount = AddLabel(Centred("Amount", details, {0, p::kAmountY}, {400, 100}), p::kAmountFontSize,
                                 p::kCountTextColor);
    eng::Image* icon =
        AddImage(Centred("Icon", details, {0, p::kDetailIconY}, {p::kDetailIconSize, p::kDetailIconSize}),
                 nullptr, Color::White());
    icon->preserveAspect = true;
    eng::Text* name = AddLabel(Centred("Name", details, {0, p::kNameY}, {p::kCardSize.x - 80, 90}),
                               p::kNameFontSize, p::kTextColor);
    eng::Text* description = AddLabel(Centred("Description", details, {0, p::kDescY}, p::kDescSize),
                                      p::kDescFontSize, p::kSoftTextColor, false);
    GameObject* claim = Centred("btnClaim", details, {0, p::kClaimButtonY}, p::kClaimButtonSize);
    AddImage(claim, Panel(p::kClaimButtonSize, 40), p::kClaimButtonColor, true);
    auto* claimButton = claim->AddComponent<eng::Button>();
    LocalizedLabel(eng::CreateUIObject("Text", claim, {0, 0}, {1, 1}), "gp_powerup_claim_button",
                   p::kTapFontSize, p::kTextColor);

    // Made after both steps, so it is drawn over the details plate and stays readable in either
    // step.
    LocalizedLabel(Centred("Title", card, {0, p::kTitleY}, {p::kCardSize.x, 110}), "gp_powerup_claim_title",
                   p::kTitleFontSize, p::kCountTextColor);

    auto* handler = root->AddComponent<PowerUpClaimHandler>();
    handler->powerUpsDataConfig = PowerUpDataConfigSO::Load();
    // Iterates by reference: the drawn icons must land in the handler's own entries, not in
    // copies.
    for (PowerUpData& data : handler->powerUpsDataConfig.powerUpsClaimsList)
        data.iconSprite = Icon(data.type);
    handler->powerUpClaimConfig = PowerUpClaimConfigSO::Load();
    handler->btnClaim = claimButton;
    handler->iconsPowerUp.emplace_back(icon);
    handler->txtNamePowerUp = name;
    handler->txtDescriptionPowerUp = description;
    handler->txtBaseAddValue = amount;
    handler->btnTapToReward = tapButton;
    handler->canvasGpPopUpReward = detailsGroup;
    handler->canvasGpRewardImage = rewardGroup;
    handler->canvasGpCard = cardGroup;
    return handler;
}

// Copies the launcher's ball prefab and changes only its look, name and place, so the rocket keeps
// the components of an ordinary ball. Gives null if the copy fails.
Ball* PowerUpPrefabs::BuildRocketBall(eng::Transform* parent, BallLauncher& launcher) {
    Ball* rocket = eng::Instantiate(launcher.ballPrefabs, parent);
    if (!rocket) return nullptr;
    rocket->gameObject()->SetName("RocketBall");
    rocket->transform().SetPosition(p::kRocketParking);
    if (eng::SpriteRenderer* sprite = rocket->Sprite()) {
        // Density is pixels divided by the wanted size, so the sprite comes out kRocketSpriteSize
        // units across; 128 pixels over half a unit, for example, would need 256 per unit.
        sprite->sprite = eng::SpriteFactory::Custom("pu_rocket", p::kIconPixels, p::kIconPixels,
                                                    p::kIconPixels / p::kRocketSpriteSize, DrawRocket);
        sprite->color = Color::White();
        sprite->sortingOrder = p::kOrderRocket;
    }
    rocket->trailColorDefault = eng::Gradient::TwoColors(p::kRocketTrail, p::kRocketTrail.WithAlpha(0));
    rocket->launcher = &launcher;
    // Left inactive at its parking place; it has to be activated before it can fly.
    rocket->gameObject()->SetActive(false);
    return rocket;
}

PowerUpManager* PowerUpPrefabs::BuildPanel(eng::Transform* parent, BallLauncher* launcher, Ball* rocketBall) {
    GameObject* panel = CanvasObject("PowerUpPanel", parent, p::kOrderPanel);
    // Above the home bar at the screen's bottom edge.
    panel->GetComponent<eng::RectTransform>()->screenEdge = eng::ScreenEdge::Bottom;
    constexpr std::array<PowerUpType, 4> kTypes{PowerUpType::SuperBall, PowerUpType::RowDestroy,
                                                PowerUpType::ObstacleDestroy, PowerUpType::AddBalls};
    std::vector<eng::Ref<PowerUpHandler>> powerUps;
    // Types and button positions are paired by index, so reordering kTypes moves the buttons, and
    // a new type needs an entry in kButtonX too.
    for (size_t i = 0; i < kTypes.size(); ++i)
        if (PowerUpHandler* powerUp = BuildPowerUpButton(panel, kTypes[i], p::kButtonX[i], rocketBall))
            powerUps.emplace_back(powerUp);

    // The manager sits beside the panel, not inside it, so hiding the panel object does not
    // deactivate the manager.
    GameObject* go = eng::CreateGameObject("PowerUpManager", parent);
    auto* manager = go->AddComponent<PowerUpManager>();
    manager->powerUps = std::move(powerUps);
    manager->panelPowerUps = panel->GetComponent<eng::Canvas>();
    if (launcher) manager->panelReturnBalls = launcher->panelReturnBalls;
    return manager;
}

PanelTierStarsProgressHandler* PowerUpPrefabs::BuildTierBar(GameObject* parent, Vec2 centre, float width) {
    GameObject* go = Box("TierStars", parent, centre, {width, 2 * p::kTierMarkSize});
    go->AddComponent<eng::CanvasGroup>();
    LocalizedLabel(Centred("Title", go, {0, p::kTierTitleY}, {width, 60}), "gp_star_tiers_title",
                   p::kTierTitleFontSize, p::kSoftTextColor);
    // Stars owned and stars at which the next reward comes, a star picture before them.
    const float star = p::kTierCountStarSize;
    // The label starts just right of the star, a little left of the middle, so the pair looks centred.
    const float starX = -2.2f * star, labelLeft = starX + star * 0.7f;
    // The label is placed by its centre, hence a quarter of the width is added to its left edge.
    // With a star of 40 and a width of 400, the star is centred at -88 and the label runs from -60
    // to 140.
    GameObject* count =
        Centred("StarsCount", go, {labelLeft + width / 4, p::kTierCountY}, {width / 2, star * 1.2f});
    eng::Text* countLabel = AddLabel(count, p::kTierCountFontSize, p::kTierCountColor);
    // Needed for the placement above: centred text would drift away from the star as the number
    // changes length.
    countLabel->alignment = eng::TextAlign::Left;
    AddImage(Centred("Star", go, {starX, p::kTierCountY + 2}, {star, star}),
             eng::SpriteFactory::Star(star / 100, 0.48f, 100), p::kTierCountColor);
    const Vec2 rim{width + 2 * p::kTierBaseRim, p::kTierBarHeight + 2 * p::kTierBaseRim};
    AddImage(Centred("BaseRim", go, {}, rim), Panel(rim, rim.y / 2), p::kTierBaseRimColor);
    GameObject* base = Centred("BaseBar", go, {}, {width, p::kTierBarHeight});
    AddImage(base, Panel({width, p::kTierBarHeight}, p::kTierBarHeight / 2), p::kTierBaseColor);
    // Both anchors lie on the bar's left edge and span its height, so sizeDelta.x is the fill's
    // width in full and a zero sizeDelta.y means as tall as the bar.
    GameObject* fill = eng::CreateUIObject("FillBar", base, {0, 0}, {0, 1});
    auto* fillRect = fill->GetComponent<eng::RectTransform>();
    // With the pivot on the left, widening the fill extends it to the right only.
    fillRect->pivot = {0, 0.5f};
    fillRect->sizeDelta = {0, 0};
    // A plain fill: its width changes all the time, which would squash rounded ends.
    AddImage(fill, eng::SpriteFactory::White(), p::kTierFillColor);

    auto* handler = go->AddComponent<PanelTierStarsProgressHandler>();
    for (TierReward reward : {TierReward::PU_SuperBall, TierReward::PU_RowDestroy,
                              TierReward::PU_ObstacleDestroy, TierReward::PU_AddBalls})
        handler->iconRewardConfig.push_back({reward, Icon(ToPowerUpType(reward))});
    // A factory in place of a stored template: each call builds a fresh mark under the given
    // transform. It captures nothing, so it can outlive this call.
    handler->tierPrefab = [](eng::Transform* at) { return BuildTierMark(at); };
    handler->rectBaseBar = base->GetComponent<eng::RectTransform>();
    handler->rectFillBar = fillRect;
    handler->txtStarsCount = countLabel;
    return handler;
}

TierStarHandler* PowerUpPrefabs::BuildTierMark(eng::Transform* parent) {
    GameObject* holder = parent ? parent->gameObject() : nullptr;
    // Anchored at the bar's left end: the mark's x is its distance along the bar.
    GameObject* go =
        eng::CreateUIObject("Tier", holder, {0, 0.5f}, {0, 0.5f}, {}, {p::kTierMarkSize, p::kTierMarkSize});
    eng::Image* plate = AddImage(go, eng::SpriteFactory::Circle(4, 100), p::kTierLockedColor);
    // Icon and amount start empty; the TierStarHandler gets both below and the reward is not known
    // here.
    eng::Image* icon = AddImage(Centred("Icon", go, {}, {p::kTierMarkIconSize, p::kTierMarkIconSize}),
                                nullptr, Color::White());
    icon->preserveAspect = true;
    eng::Text* amount = AddLabel(Centred("Amount", go, {0, p::kTierAmountY}, {140, 50}),
                                 p::kTierAmountFontSize, p::kTextColor);
    // Starts from the locked look, matching the plate's initial colour above.
    AddTierAnimator(go, plate, icon);
    auto* mark = go->AddComponent<TierStarHandler>();
    mark->txtAmountReward = amount;
    mark->imgIconReward = icon;
    return mark;
}

}  // namespace sv
