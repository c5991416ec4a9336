/*
 * Builds the obstacles, reward containers and invisible walls of the play field in code, including
 * their pictures. Shapes are signed distance functions that Painter layers into pixels; Cached
 * keeps each finished sprite under its name. MakeBody assembles the physics root, and the builder
 * of each kind adds art, animation clips and settings to it. ObstacleTemplates and
 * ContainerTemplates wrap those builders in functions that are run later, per instance.
 * BuildSpawner is the entry point: it sets up layers, paints the sprites, fills the pool's
 * templates, then builds the walls and the configured spawner.
 */
#include "scenes/ObstaclePrefabs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "gameplay/GameManager.h"
#include "launcher/LaunchPreview.h"
#include "obstacles/AstronautItemObstacle.h"
#include "obstacles/BlackHoleObstacle.h"
#include "obstacles/ObstaclesSpawner.h"
#include "obstacles/Obstacule.h"
#include "obstacles/PermanentBallItemObstacle.h"
#include "obstacles/WormHoleObstacle.h"
#include "scenes/LauncherValues.h"
#include "scenes/ObstacleValues.h"

namespace sv {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
namespace o = obstacle;
constexpr float kPi = std::numbers::pi_v<float>;

// Procedural art: shapes given by signed distances (negative inside), painted in layers.

using Sdf = std::function<float(Vec2)>;

float Circle(Vec2 p, Vec2 centre, float r) {
    return (p - centre).Length() - r;
}

// `half` is the full half size with the rounding included, so the radius must not exceed either
// side of it. With half 0.022 and radius 0.006, the point (0.022, 0) gives 0.006 - 0.006 = 0, on
// the edge.
float Box(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    Vec2 d = p - centre;
    Vec2 q{std::fabs(d.x) - (half.x - radius), std::fabs(d.y) - (half.y - radius)};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A line with round caps, where `r` is half its thickness. The ends must differ, because the
// squared length between them is the divisor.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 ab = b - a, ap = p - a;
    float t = std::clamp(Vec2::Dot(ap, ab) / Vec2::Dot(ab, ab), 0.0f, 1.0f);
    return (ap - ab * t).Length() - r;
}

/// A convex outline, counter-clockwise: the largest distance beyond its edges' lines.
float Polygon(Vec2 p, const std::vector<Vec2>& corners) {
    // Starts far below any real distance so that the first edge replaces it.
    float d = -1e9f;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        Vec2 edge = (b - a).Normalized();
        // The cross product is negative to the left of an edge, which is the inside when corners
        // run counter-clockwise; clockwise corners would turn the shape inside out. Beyond a
        // corner the result is less than the true distance, so glows and strokes keep pointed
        // corners there.
        d = std::max(d, (p - a).x * edge.y - (p - a).y * edge.x);
    }
    return d;
}

// Positive angles turn counter-clockwise: (1, 0) turned by half of pi becomes (0, 1).
Vec2 Rotate(Vec2 p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

/// Straight-alpha "over".
Color Over(Color top, Color under) {
    // Half-opaque paint over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75, and the top colour
    // then weighs 0.5 / 0.75, two thirds of the mix.
    float a = top.a + under.a * (1 - top.a);
    // Two fully clear layers would otherwise divide by zero in the mix.
    if (a <= 0) return Color::Clear();
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Puts alpha in the top byte, then red, green and blue. Channels are clamped first, so a colour
// pushed outside 0 to 1 cannot spill into its neighbour.
uint32_t Pack(Color c) {
    auto channel = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

/// A square picture of `size` world units, centred on the origin, painted layer over layer.
class Painter {
  public:
    // The pixel count is rounded up, so the picture may be slightly larger than `size` but not
    // smaller.
    explicit Painter(float size)
        : n_(static_cast<int>(std::ceil(size * o::kArtPixelsPerUnit))),
          pixels_(static_cast<size_t>(n_) * static_cast<size_t>(n_), Color::Clear()) {}

    /// Each pixel gets the colour `shade` gives for its point, over what is there.
    void Shade(const std::function<Color(Vec2)>& shade) {
        for (int y = 0; y < n_; ++y)
            for (int x = 0; x < n_; ++x) {
                Color& px = pixels_[static_cast<size_t>(y * n_ + x)];
                // Calls a std::function for each pixel, so the cost grows with the square of the
                // size and with the number of layers. Later layers cover earlier ones, which makes
                // the order of calls part of the picture.
                px = Over(shade(Point(x, y)), px);
            }
    }
    /// The inside of the shape, with anti-aliased edges.
    void Fill(const Sdf& shape, Color c) {
        // The soft edge is 1.5 pixels wide and centred on the outline: full colour from 0.75
        // pixels inside, nothing from 0.75 pixels outside.
        const float aa = 1.5f / o::kArtPixelsPerUnit;
        Shade([&](Vec2 p) { return c.WithAlpha(c.a * std::clamp(0.5f - shape(p) / aa, 0.0f, 1.0f)); });
    }
    /// A band of `width` along the shape's edge.
    void Stroke(const Sdf& shape, float width, Color c) {
        // The band is centred on the edge, half inside and half outside. Callers add a constant to
        // the shape to move it inwards: shape + 0.02 puts the middle of the band 0.02 inside the
        // outline.
        Fill([&](Vec2 p) { return std::fabs(shape(p)) - width / 2; }, c);
    }
    /// A soft glow fading out over `width` beyond the shape's edge.
    void Glow(const Sdf& shape, float width, Color c) {
        Shade([&](Vec2 p) {
            // The fade is 1 throughout the inside, so a glow also tints the interior and should be
            // painted before the fill that covers it. Squaring makes it drop quickly: halfway out,
            // a quarter of the alpha is left.
            float fade = 1 - std::clamp(shape(p) / width, 0.0f, 1.0f);
            return c.WithAlpha(c.a * fade * fade);
        });
    }
    // Copies the layers into a new texture at the same pixels per unit the Painter used, so one
    // world unit in the shapes is one world unit on screen at scale 1.
    eng::SpriteRef Finish(const std::string& name) const {
        auto texture = std::make_shared<eng::Texture>(n_, n_);
        for (size_t i = 0; i < pixels_.size(); ++i) texture->pixels()[i] = Pack(pixels_[i]);
        auto sprite = std::make_shared<eng::Sprite>();
        sprite->name = name;
        sprite->texture = std::move(texture);
        sprite->pixelsPerUnit = o::kArtPixelsPerUnit;
        return sprite;
    }

  private:
    Vec2 Point(int x, int y) const {
        // Taken from the rounded pixel count and not from the requested size, which keeps the
        // origin exactly in the middle. Samples are pixel centres, and y is flipped because row 0
        // is the top.
        const float half = static_cast<float>(n_) / (2 * o::kArtPixelsPerUnit);
        return {(static_cast<float>(x) + 0.5f) / o::kArtPixelsPerUnit - half,
                half - (static_cast<float>(y) + 0.5f) / o::kArtPixelsPerUnit};
    }
    // Must stay declared before the pixels: members are initialized in declaration order, and the
    // buffer's size is computed from this one.
    int n_;
    std::vector<Color> pixels_;
};

/// Drawn once per run and shared by every obstacle that shows it.
eng::SpriteRef Cached(const std::string& name, const std::function<eng::SpriteRef()>& paint) {
    // Lives until the program ends. The name is the whole key, so two different pictures must not
    // share one; the second would silently get the first one's sprite.
    static std::map<std::string, eng::SpriteRef> sprites;
    eng::SpriteRef& sprite = sprites[name];
    if (!sprite) sprite = paint();
    return sprite;
}

// Doubles as the margin that the meteor and satellite pictures add around their shape, leaving the
// glow room to fade out.
constexpr float kGlowWidth = 0.07f;

// Meteors.

std::vector<Vec2> MeteorOutline(float radius, Vec2 scale) {
    std::vector<Vec2> corners;
    for (size_t k = 0; k < o::kMeteorCorners.size(); ++k) {
        // Corners lie 45 degrees apart starting at 10: 10, 55, 100 and so on. Rising angles give
        // the counter-clockwise order that Polygon needs.
        float angle = (static_cast<float>(k) * 45 + 10) * eng::kDeg2Rad;
        float r = o::kMeteorCorners[k] * radius;
        // The stretch is applied after the angle is chosen. The same outline serves the picture
        // and the collider, so a change here moves both.
        corners.push_back({std::cos(angle) * r * scale.x, std::sin(angle) * r * scale.y});
    }
    return corners;
}

eng::SpriteRef MeteorSprite(const std::string& name, float radius, Vec2 scale) {
    return Cached(name, [radius, scale, name] {
        const std::vector<Vec2> outline = MeteorOutline(radius, scale);
        // Leaves room for the longer axis plus the glow on both sides. A corner factor above 1
        // would eat into that margin.
        Painter art(2 * (radius * std::max(scale.x, scale.y) + kGlowWidth));
        Sdf rock = [&](Vec2 p) { return Polygon(p, outline); };
        art.Glow(rock, kGlowWidth, o::kMeteorGlow);
        art.Fill(rock, o::kMeteorBody);
        // Shifted 0.02 inwards and 0.03 wide, the rim covers depths from 0.005 to 0.035 and so
        // stays within the rock.
        art.Stroke([&](Vec2 p) { return rock(p) + 0.02f; }, 0.03f, o::kMeteorRim.WithAlpha(0.8f));
        // Each row is x, y and size as shares of the radius. Positions follow the rock's stretch
        // but sizes do not, so craters stay round on a stretched rock.
        const std::array<std::array<float, 3>, 3> craters{
            {{0.3f, 0.22f, 0.22f}, {-0.36f, -0.08f, 0.18f}, {0.04f, -0.46f, 0.13f}}};
        for (const auto& c : craters) {
            Vec2 at{c[0] * radius * scale.x, c[1] * radius * scale.y};
            art.Fill([&](Vec2 p) { return Circle(p, at, c[2] * radius); }, o::kMeteorCrater);
            art.Stroke(
                [&](Vec2 p) {
                    // The bright ring sits 0.01 to the lower right of the crater, on the side
                    // facing the light.
                    return Circle(p, at + Vec2{0.01f, -0.01f}, c[2] * radius);
                },
                0.015f, o::kMeteorRim.WithAlpha(0.5f));
        }
        // Light from the upper left.
        art.Shade([&](Vec2 p) {
            if (rock(p) > 0) return Color::Clear();
            // Brightest at half a radius up and left, gone at 1.4 radii from there. At 0.7 radii t
            // is 0.5, so the white has an alpha of 0.22 * 0.25 = 0.055.
            float t = 1 - std::clamp((p - Vec2{-0.5f, 0.5f} * radius).Length() / (1.4f * radius), 0.0f, 1.0f);
            return Color::White().WithAlpha(0.22f * t * t);
        });
        return art.Finish(name);
    });
}

// Satellites: a body, solar panels on arms and a small dish, horizontal; other layouts turn it.

struct SatelliteLayout {
    // Must not be empty, because the outline reads the first angle. Unless there are three arms,
    // the outline assumes two opposite ones.
    std::vector<float> armAngles;  // radians
    float bodyHalf;
};

// Joins body, arms and panels by taking the smallest distance, so the glow follows the whole
// silhouette and does not pile up where parts overlap.
float SatelliteShape(Vec2 p, const SatelliteLayout& s) {
    float d = Box(p, {}, {s.bodyHalf, s.bodyHalf}, 0.03f);
    for (float a : s.armAngles) {
        // Turning the point back by the arm's angle lets each arm be measured as if it lay along
        // the positive x axis.
        Vec2 q = Rotate(p, -a);
        d = std::min(d, Segment(q, {s.bodyHalf, 0}, {s.bodyHalf + o::kSatelliteArm, 0}, 0.012f));
        d = std::min(d, Box(q, {s.bodyHalf + o::kSatelliteArm + o::kSatellitePanel.x / 2, 0},
                            o::kSatellitePanel / 2, 0.01f));
    }
    return d;
}

eng::SpriteRef SatelliteSprite(const std::string& name, const SatelliteLayout& s) {
    return Cached(name, [s, name] {
        // Distance from the centre to a panel's outer edge: half the body, the arm, then the
        // panel's full length.
        const float reach = s.bodyHalf + o::kSatelliteArm + o::kSatellitePanel.x;
        Painter art(2 * (reach + kGlowWidth));
        art.Glow([&](Vec2 p) { return SatelliteShape(p, s); }, kGlowWidth, o::kSatelliteGlow);
        // The arms are painted before the body, which then covers the places where they join it.
        for (float a : s.armAngles) {
            auto local = [a](Vec2 p) { return Rotate(p, -a); };
            const Vec2 centre{s.bodyHalf + o::kSatelliteArm + o::kSatellitePanel.x / 2, 0};
            art.Fill(
                [&](Vec2 p) {
                    return Segment(local(p), {s.bodyHalf, 0}, {centre.x, 0}, 0.012f);
                },
                o::kSatelliteMetal);
            Sdf panel = [&](Vec2 p) { return Box(local(p), centre, o::kSatellitePanel / 2, 0.01f); };
            art.Fill(panel, o::kSatellitePanelColor);
            art.Stroke(panel, 0.012f, o::kSatellitePanelLine);
            // Lines at one sixth of the panel's length on either side of its middle divide it into
            // three equal cells.
            for (float cell : {-1.0f / 6, 1.0f / 6}) {
                Vec2 x{centre.x + cell * o::kSatellitePanel.x, 0};
                art.Fill(
                    [&](Vec2 p) {
                        Vec2 q = local(p);
                        return std::max(std::fabs(q.x - x.x) - 0.004f,
                                        std::fabs(q.y) - o::kSatellitePanel.y / 2);
                    },
                    o::kSatellitePanelLine.WithAlpha(0.7f));
            }
        }
        Sdf body = [&](Vec2 p) { return Box(p, {}, {s.bodyHalf, s.bodyHalf}, 0.03f); };
        art.Fill(body, o::kSatelliteMetal);
        // Covers depths from 0.005 to 0.019, a light frame just inside the body's edge.
        art.Stroke([&](Vec2 p) { return body(p) + 0.012f; }, 0.014f, Color::White().WithAlpha(0.7f));
        art.Fill([&](Vec2 p) { return Circle(p, {0, 0}, s.bodyHalf * 0.45f); }, o::kSatellitePanelColor);
        art.Fill(
            [&](Vec2 p) {
                return Circle(p, {-0.25f * s.bodyHalf, 0.25f * s.bodyHalf}, 0.015f);
            },
            Color::White());
        return art.Finish(name);
    });
}

/// The solid outline of a satellite: around the body and the panels (at most eight corners).
std::vector<Vec2> SatelliteOutline(const SatelliteLayout& s) {
    // Uses the same sum as the picture, which keeps the collider's ends on the panels' outer
    // edges.
    const float reach = s.bodyHalf + o::kSatelliteArm + o::kSatellitePanel.x;
    const float panelHalf = o::kSatellitePanel.y / 2;
    std::vector<Vec2> corners;
    if (s.armAngles.size() == 3) {
        // Three panels: the two outer corners of each, which lie on one circle.
        for (float a : s.armAngles)
            for (float side : {-1.0f, 1.0f}) corners.push_back(Rotate({reach, side * panelHalf}, a));
    } else {
        // Laid out for a horizontal satellite: the two outer corners of each panel and the four
        // corners of the body.
        const float b = s.bodyHalf;
        corners = {{-reach, -panelHalf}, {-b, -b}, {b, -b}, {reach, -panelHalf},
                   {reach, panelHalf},   {b, b},   {-b, b}, {-reach, panelHalf}};
        // One angle is enough for two opposite arms, since this outline looks the same after half
        // a turn.
        for (Vec2& c : corners) c = Rotate(c, s.armAngles.front());
    }
    // Sorts by angle around the origin, which lies inside the shape, giving counter-clockwise
    // order whichever layout and rotation produced the corners.
    std::sort(corners.begin(), corners.end(),
              [](Vec2 a, Vec2 b) { return std::atan2(a.y, a.x) < std::atan2(b.y, b.x); });
    return corners;
}

SatelliteLayout SatelliteOf(ObstaculeType kind) {
    const float b = o::kSatelliteBody / 2;
    switch (kind) {
        case ObstaculeType::Satelite2HelicesV:
            return {{kPi / 2, 3 * kPi / 2}, b};
        case ObstaculeType::Satelite3Helices:
            // Arms at 90, 210 and 330 degrees: one straight up and the others a third of a turn
            // apart.
            return {{kPi / 2, kPi / 2 + 2 * kPi / 3, kPi / 2 + 4 * kPi / 3}, b};
        // Two horizontal arms. Any kind without a case of its own also lands here.
        default:
            return {{0, kPi}, b};
    }
}

// Holes.

eng::SpriteRef WormHoleSprite() {
    return Cached("wormhole", [] {
        const float radius = o::kWormHoleDiameter / 2;
        Painter art(o::kWormHoleDiameter);
        art.Shade([radius](Vec2 p) {
            float t = p.Length() / radius;
            // Keeps the picture round and guarantees that 1 - t is positive for the square root
            // below.
            if (t >= 1) return Color::Clear();
            float theta = std::atan2(p.y, p.x);
            // Three arms, since the angle counts three times. A crest lies where theta equals 3t,
            // so each arm winds counter-clockwise by 3 radians, about 172 degrees, between centre
            // and rim.
            float arms = 0.5f + 0.5f * std::cos(3 * theta - 9 * t);
            // A bright centre that falls off as a bell curve: 1 in the middle, about 0.37 at 22%
            // of the radius.
            float core = std::exp(-(t / 0.22f) * (t / 0.22f));
            float alpha = std::clamp(std::pow(arms, 1.5f) * std::sqrt(1 - t) + core, 0.0f, 1.0f);
            // White in the middle, blending into the swirl's colours until t reaches one third.
            // From there on the colour depends only on the mix of inner and outer: at t = 0.5,
            // half of each.
            Color c = Color::Lerp(Color::White(), Color::Lerp(o::kWormHoleInner, o::kWormHoleOuter, t),
                                  std::clamp(t * 3, 0.0f, 1.0f));
            return c.WithAlpha(alpha * 0.95f);
        });
        return art.Finish("wormhole");
    });
}

eng::SpriteRef BlackHoleRingSprite() {
    return Cached("blackhole_ring", [] {
        const float radius = o::kBlackHoleDiameter / 2, inner = o::kBlackHoleHorizon;
        Painter art(o::kBlackHoleDiameter);
        art.Shade([=](Vec2 p) {
            float r = p.Length();
            if (r >= radius) return Color::Clear();
            // Counts from the horizon outwards: 0 at its edge, and also inside it through the
            // clamp, up to 1 at the picture's rim.
            float t = std::clamp((r - inner) / (radius - inner), 0.0f, 1.0f);
            // Two arms with the opposite sign in the twist, so they wind clockwise going outwards,
            // by 3.5 radians in total.
            float arms = 0.5f + 0.5f * std::cos(2 * std::atan2(p.y, p.x) + 7 * t);
            float falloff = std::pow(1 - t, 1.5f);
            Color c = Color::Lerp(o::kBlackHolePhoton, o::kBlackHoleRing, std::sqrt(t));
            // The 0.35 keeps the gaps between the arms faintly lit. Near the horizon the alpha
            // ranges from 0.35 to 1, and it falls to 0 at the rim.
            return c.WithAlpha(std::clamp((0.35f + 0.65f * arms) * falloff, 0.0f, 1.0f));
        });
        return art.Finish("blackhole_ring");
    });
}

eng::SpriteRef BlackHoleHorizonSprite() {
    return Cached("blackhole_horizon", [] {
        const float r = o::kBlackHoleHorizon;
        // The extra 0.04 leaves 0.02 on each side for the smoothed edge of the disc.
        Painter art(2 * r + 0.04f);
        Sdf disc = [r](Vec2 p) { return Circle(p, {}, r); };
        art.Fill(disc, Color::Hex(0x020008));
        // Centred 0.008 inside the edge and 0.016 wide, so the bright rim ends exactly at the
        // horizon's radius.
        art.Stroke([&](Vec2 p) { return disc(p) + 0.008f; }, 0.016f, o::kBlackHolePhoton);
        return art.Finish("blackhole_horizon");
    });
}

// Containers.

eng::SpriteRef BubbleSprite() {
    return Cached("container_bubble", [] {
        // Slightly smaller than half the picture, so the smoothed edge is not cut off.
        const float r = o::kContainerDiameter / 2 - 0.02f;
        Painter art(o::kContainerDiameter);
        Sdf bubble = [r](Vec2 p) { return Circle(p, {}, r); };
        art.Fill(bubble, o::kBubbleFill);
        // Painted white because the renderer tints it: BuildContainer sets the rim colour and the
        // hurry-up clip shifts that tint.
        art.Stroke([&](Vec2 p) { return bubble(p) + 0.012f; }, 0.024f, Color::White());
        art.Fill(
            [r](Vec2 p) {
                return Segment(p, Vec2{-0.5f, 0.42f} * r, Vec2{-0.2f, 0.66f} * r, 0.02f);
            },
            Color::White().WithAlpha(0.7f));
        return art.Finish("container_bubble");
    });
}

eng::SpriteRef AstronautSprite() {
    return Cached("container_astronaut", [] {
        Painter art(0.62f);
        // Head, torso and mirrored arms and legs joined into one distance, so glow and fill treat
        // the figure as a single silhouette without inner seams.
        Sdf suit = [](Vec2 p) {
            float d = Circle(p, {0, 0.08f}, 0.11f);
            d = std::min(d, Box(p, {0, -0.09f}, {0.085f, 0.09f}, 0.04f));
            for (float side : {-1.0f, 1.0f}) {
                d = std::min(d, Segment(p, {side * 0.08f, -0.03f}, {side * 0.16f, -0.12f}, 0.03f));
                d = std::min(d, Segment(p, {side * 0.045f, -0.17f}, {side * 0.06f, -0.26f}, 0.034f));
            }
            return d;
        };
        art.Glow(suit, 0.04f, Color::White().WithAlpha(0.35f));
        art.Fill(suit, o::kSuitColor);
        art.Fill([](Vec2 p) { return Box(p, {0, 0.09f}, {0.072f, 0.046f}, 0.04f); }, o::kVisorColor);
        art.Fill([](Vec2 p) { return Circle(p, {-0.03f, 0.11f}, 0.014f); }, Color::White().WithAlpha(0.8f));
        art.Fill([](Vec2 p) { return Box(p, {0, -0.07f}, {0.04f, 0.025f}, 0.01f); }, o::kPlusColor);
        return art.Finish("container_astronaut");
    });
}

/// The extra-ball figure: a bright ball with three small ones circling it as the figure spins.
eng::SpriteRef BallsFigureSprite() {
    return Cached("container_balls", [] {
        Painter art(0.62f);
        Sdf balls = [](Vec2 p) {
            float d = Circle(p, {}, 0.1f);
            for (int k = 0; k < 3; ++k)
                d = std::min(d, Circle(p, Rotate({0.22f, 0}, k * 2 * kPi / 3), 0.045f));
            return d;
        };
        art.Glow(balls, 0.06f, o::kPlusColor.WithAlpha(0.5f));
        art.Fill(balls, Color::White());
        return art.Finish("container_balls");
    });
}

/// The badge of a container's reward: a dark disc with the power-up's sign.
eng::SpriteRef BadgeSprite(PowerUpType type) {
    // The type's number is part of the name, which gives each power-up its own cache entry.
    const std::string name = eng::Format("container_badge_{0}", static_cast<int>(type));
    return Cached(name, [type, name] {
        const float r = o::kBadgeDiameter / 2;
        Painter art(o::kBadgeDiameter + 0.04f);
        art.Fill([r](Vec2 p) { return Circle(p, {}, r); }, o::kBadgeColor);
        // The ring is centred 0.008 inside the disc and 0.014 wide, ending 0.001 short of its
        // edge.
        art.Stroke([r](Vec2 p) { return Circle(p, {}, r - 0.008f); }, 0.014f, o::kBubbleRim);
        switch (type) {
            case PowerUpType::SuperBall: {
                const Color fire = Color::Hex(0xFF9A3D);
                art.Glow([](Vec2 p) { return Circle(p, {}, 0.045f); }, 0.04f, fire);
                art.Fill([](Vec2 p) { return Circle(p, {}, 0.045f); }, Color::Hex(0xFFE2B0));
                for (int k = 0; k < 3; ++k) {
                    // Three sparks above the ball, fanned at -0.6, 0 and 0.6 radians from straight
                    // up.
                    Vec2 dir = Rotate({0, 1}, (k - 1) * 0.6f);
                    art.Fill([dir](Vec2 p) { return Segment(p, dir * 0.06f, dir * 0.09f, 0.01f); }, fire);
                }
                break;
            }
            case PowerUpType::RowDestroy:
                // Three blocks in a row, struck through by the line painted after them.
                for (float x : {-0.055f, 0.0f, 0.055f})
                    art.Fill(
                        [x](Vec2 p) {
                            return Box(p, {x, 0}, {0.022f, 0.022f}, 0.006f);
                        },
                        Color::Hex(0x56B4E9));
                art.Fill(
                    [](Vec2 p) {
                        return Segment(p, {-0.09f, 0}, {0.09f, 0}, 0.008f);
                    },
                    Color::Hex(0xFF6B6B));
                break;
            case PowerUpType::ObstacleDestroy:
                art.Fill([](Vec2 p) { return Circle(p, {}, 0.055f); }, o::kMeteorRim);
                // The sign flips the slope, so the two passes draw the two strokes of a cross over
                // the rock.
                for (float side : {-1.0f, 1.0f})
                    art.Fill(
                        [side](Vec2 p) {
                            return Segment(p, {-0.06f, -0.06f * side}, {0.06f, 0.06f * side}, 0.012f);
                        },
                        Color::Hex(0xFF6B6B));
                break;
            // A plus sign made of two crossed bars; AddBalls is drawn this way, as is any type
            // without a case above.
            default:
                art.Fill(
                    [](Vec2 p) {
                        return std::min(Box(p, {}, {0.07f, 0.018f}, 0.008f),
                                        Box(p, {}, {0.018f, 0.07f}, 0.008f));
                    },
                    o::kPlusColor);
                break;
        }
        return art.Finish(name);
    });
}

// Objects.

GameObject* Child(const char* name, GameObject* parent, Vec2 local = {}) {
    GameObject* go = eng::CreateGameObject(name, &parent->transform());
    go->transform().SetLocalPosition(local);
    return go;
}

// The colour multiplies the sprite, so art painted in its final colours keeps the default white.
eng::SpriteRenderer* AddSprite(GameObject* go, eng::SpriteRef sprite, Color color = Color::White()) {
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = color;
    renderer->sortingOrder = o::kOrderObstacle;
    return renderer;
}

eng::TextMesh* AddLabel(GameObject* go, float size, Color color) {
    auto* text = go->AddComponent<eng::TextMesh>();
    text->characterSize = size;
    text->color = color;
    text->bold = true;
    text->sortingOrder = o::kOrderObstacleLabel;
    return text;
}

std::vector<Vec2> RoundOutline(float radius) {
    std::vector<Vec2> corners;
    // An octagon with its corners on the circle. The middles of its sides lie at about 0.92 of the
    // radius, so the solid shape is slightly smaller than the circle.
    for (int k = 0; k < 8; ++k) corners.push_back(Rotate({radius, 0}, static_cast<float>(k) * kPi / 4));
    return corners;
}

/// The root of an obstacle: a dynamic body on the obstacle layer with its solid outline, inactive
/// while it is put together.
template <class T>
T* MakeBody(eng::Transform* parent, const char* name, std::vector<Vec2> outline, float speed, float spin) {
    GameObject* root = eng::CreateGameObject(name, parent);
    // Switched off before the components are added, so none of them runs while its fields are
    // still unset.
    root->SetActive(false);
    root->SetLayer(o::kObstacleLayer);
    auto* body = root->AddComponent<eng::Rigidbody2D>();
    body->SetMass(o::kObstacleMass);
    // Exactly zero is a request not to turn at all: the hole and container builders pass a literal
    // 0, and freezing then stops collisions from spinning the body too.
    if (spin == 0) {
        body->SetFreezeRotation(true);
    } else {
        body->SetAngularVelocity(spin);
    }
    auto* collider = root->AddComponent<eng::PolygonCollider2D>();
    collider->SetPoints(std::move(outline));
    collider->SetMaterial({0, 1});
    auto* obstacle = root->AddComponent<T>();
    obstacle->moveSpeed = speed;
    obstacle->soundOnBallCollider = SoundType::OBSTACLE_HIT;
    return obstacle;
}

/// A picture that keeps turning, whatever the body does.
void AddSwirl(GameObject* art, float degreesPerSecond) {
    auto* animator = art->AddComponent<eng::Animator>();
    // The clip holds a checked reference, because the track could otherwise write to an art object
    // that has been destroyed.
    eng::Ref<GameObject> target = art;
    // Time for one full turn: 90 degrees per second gives a clip of 4 seconds. The speed must not
    // be zero. Its sign only decides whether the last key is 360 or -360, and both match the first
    // key's pose, so the loop has no jump.
    const float length = 360 / std::fabs(degreesPerSecond);
    eng::AnimationClip swirl{"Swirl", length, true};
    swirl.tracks.push_back({[target](float degrees) {
                                if (target) target->transform().SetLocalRotation(degrees);
                            },
                            {{0, 0}, {length, degreesPerSecond > 0 ? 360.0f : -360.0f}}});
    animator->AddClip(swirl);
    // Plays whenever nothing else does, from the first frame on.
    animator->AddBoolState("stop", false, "Swirl");
}

// Scales x and y together and leaves z at 1. Each clip that moves the art needs a track of its
// own, even one with a single key to hold a fixed size.
void AddScaleTrack(eng::AnimationClip& clip, GameObject* art, std::vector<eng::AnimationKey> keys,
                   eng::Ease ease = eng::Ease::OutQuad) {
    eng::Ref<GameObject> target = art;
    clip.tracks.push_back({[target](float s) {
                               if (target) target->transform().SetLocalScale({s, s, 1});
                           },
                           std::move(keys), ease});
}

/// A meteor kind's rock and drift.
struct MeteorKind {
    // The defaults describe the plain wandering meteor, which MeteorOf returns as an empty
    // initializer. The other kinds are filled in by position, so the order of these fields
    // matters.
    float radius = o::kMeteorRadius;
    Vec2 scale{1, 1};
    float speed = o::kMeteorSpeed;
    float spin = o::kMeteorSpin;
};

MeteorKind MeteorOf(ObstaculeType kind) {
    if (kind == ObstaculeType::WanderingMeteorRotado)
        return {o::kMeteorRadius, o::kMeteorRotadoScale, o::kMeteorRotadoSpeed, o::kMeteorRotadoSpin};
    if (kind == ObstaculeType::WanderingMeteorChico)
        return {o::kMeteorChicoRadius, {1, 1}, o::kMeteorChicoSpeed, o::kMeteorChicoSpin};
    return {};
}

eng::SpriteRef MeteorSpriteOf(ObstaculeType kind) {
    const MeteorKind m = MeteorOf(kind);
    // PaintAll and BuildMeteor both come through here, so the name they cache under cannot drift
    // apart.
    return MeteorSprite(eng::Format("meteor_{0}", static_cast<int>(kind)), m.radius, m.scale);
}

eng::SpriteRef SatelliteSpriteOf(ObstaculeType kind) {
    return SatelliteSprite(eng::Format("satellite_{0}", static_cast<int>(kind)), SatelliteOf(kind));
}

Obstacule* BuildMeteor(eng::Transform* parent, ObstaculeType kind) {
    const MeteorKind m = MeteorOf(kind);
    // Radius and scale go to the collider here and to the sprite below from the same MeteorKind,
    // keeping the solid edge on the drawn one.
    auto* meteor = MakeBody<Obstacule>(parent, "Meteor", MeteorOutline(m.radius, m.scale), m.speed, m.spin);
    AddSprite(Child("Art", meteor->gameObject()), MeteorSpriteOf(kind));
    return meteor;
}

Obstacule* BuildSatellite(eng::Transform* parent, ObstaculeType kind) {
    // Only the three-armed kind has its own speed and spin; the two-armed layouts share theirs and
    // differ in the angle of their arms.
    const bool three = kind == ObstaculeType::Satelite3Helices;
    auto* satellite = MakeBody<Obstacule>(parent, "Satellite", SatelliteOutline(SatelliteOf(kind)),
                                          three ? o::kSatellite3Speed : o::kSatelliteSpeed,
                                          three ? o::kSatellite3Spin : o::kSatelliteSpin);
    AddSprite(Child("Art", satellite->gameObject()), SatelliteSpriteOf(kind));
    return satellite;
}

/// Every obstacle picture, painted at the scene's start rather than when its first obstacle
/// appears in the middle of play.
void PaintAll() {
    // The returned sprites are dropped on purpose: Cached keeps them, and the builders find them
    // there later. A new kind or badge has to be added to these lists, or it is painted on first
    // use.
    for (ObstaculeType kind : {ObstaculeType::WanderingMeteor, ObstaculeType::WanderingMeteorRotado,
                               ObstaculeType::WanderingMeteorChico})
        MeteorSpriteOf(kind);
    for (ObstaculeType kind :
         {ObstaculeType::Satelite2Helices, ObstaculeType::Satelite2HelicesV, ObstaculeType::Satelite3Helices})
        SatelliteSpriteOf(kind);
    WormHoleSprite();
    BlackHoleRingSprite();
    BlackHoleHorizonSprite();
    BubbleSprite();
    AstronautSprite();
    BallsFigureSprite();
    for (PowerUpType type : {PowerUpType::SuperBall, PowerUpType::RowDestroy, PowerUpType::ObstacleDestroy,
                             PowerUpType::AddBalls})
        BadgeSprite(type);
}

Obstacule* BuildWormHole(eng::Transform* parent) {
    auto* hole = MakeBody<WormHoleObstacle>(parent, "WormHole", RoundOutline(o::kWormHoleRadius),
                                            o::kWormHoleSpeed, 0);
    GameObject* art = Child("Art", hole->gameObject());
    AddSprite(art, WormHoleSprite());
    // The body is frozen by its spin of 0, so the turning is confined to this child and the
    // collider stays still.
    AddSwirl(art, o::kWormHoleSwirl);
    return hole;
}

Obstacule* BuildBlackHole(eng::Transform* parent) {
    auto* hole = MakeBody<BlackHoleObstacle>(parent, "BlackHole", RoundOutline(o::kBlackHoleRadius),
                                             o::kBlackHoleSpeed, 0);
    GameObject* root = hole->gameObject();
    GameObject* art = Child("Art", root);
    // The ring turns by itself while its parent grows and shrinks. Splitting them lets the two
    // animators write to different transforms, and the horizon beside the ring scales without
    // turning.
    GameObject* ring = Child("Ring", art);
    AddSprite(ring, BlackHoleRingSprite());
    AddSwirl(ring, o::kBlackHoleSwirl);
    AddSprite(Child("Horizon", art), BlackHoleHorizonSprite());

    auto* animator = root->AddComponent<eng::Animator>();
    // A clip of zero length with one key, which puts the art back to its normal size.
    eng::AnimationClip idle{"Idle", 0};
    AddScaleTrack(idle, art, {{0, 1}});
    eng::AnimationClip wide{"Wide", o::kBlackHoleWideTime};
    AddScaleTrack(wide, art, {{0, 1}, {o::kBlackHoleWideTime, o::kBlackHoleWide}});
    eng::AnimationClip reduce{"Reduce", o::kBlackHoleReduceTime};
    // Begins at the full wide size, where the Wide clip ends. Triggered before that, the art would
    // jump to this size first.
    AddScaleTrack(reduce, art, {{0, o::kBlackHoleWide}, {o::kBlackHoleReduceTime, 1}}, eng::Ease::InOutQuad);
    animator->AddClip(idle);
    animator->AddClip(wide);
    animator->AddClip(reduce);
    animator->AddBoolState("stop", false, "Idle");
    // The trigger names come from BlackHoleObstacle, so that class and this animator agree on
    // them.
    animator->AddTriggerTransition(BlackHoleObstacle::TG_WIDE, "Wide");
    animator->AddTriggerTransition(BlackHoleObstacle::TG_REDUCE, "Reduce");
    return hole;
}

/// Sets the alpha of every part of a container's picture, keeping each part's own colour.
struct Fade {
    std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, Color>> sprites;
    std::vector<std::pair<eng::Ref<eng::TextMesh>, Color>> texts;
    // Multiplies each part's stored alpha, so a half-clear part at 0.5 ends at a quarter. It
    // writes the stored colour as well, which also undoes a tint that another clip left behind.
    void operator()(float alpha) const {
        for (const auto& [r, c] : sprites)
            if (r) r->color = c.WithAlpha(c.a * alpha);
        for (const auto& [t, c] : texts)
            if (t) t->color = c.WithAlpha(c.a * alpha);
    }
};

/// The parts every container shares: the bubble, the spinning figure, the badge, the two labels and
/// the animations of its states.
template <class T>
T* BuildContainer(eng::Transform* parent, const char* name, eng::SpriteRef figureSprite, PowerUpType badge,
                  int hits) {
    // T must provide the fields set below. The object comes back inactive, and the calling builder
    // switches it on after adding its own settings.
    auto* container = MakeBody<T>(parent, name, RoundOutline(o::kContainerRadius), o::kContainerSpeed, 0);
    GameObject* root = container->gameObject();
    container->unlockBallHit = hits;
    container->timeSecondsEscape = o::kContainerEscapeTime;
    container->lastSecondsHurryUp = o::kContainerHurryUpTime;
    container->speedRotation = o::kFigureSpin;

    // Holds the parts that shrink and fade together. The plus label hangs on the root instead, so
    // it can rise at full size while the art disappears.
    GameObject* art = Child("Art", root);
    auto* bubble = AddSprite(Child("Bubble", art), BubbleSprite(), o::kBubbleRim);
    GameObject* figure = Child("Figure", art);
    auto* figureArt = AddSprite(figure, std::move(figureSprite));
    container->trsAstronautRotation = figure;
    auto* badgeArt = AddSprite(Child("Badge", art, o::kBadgeOffset), BadgeSprite(badge));
    auto* hitLabel = AddLabel(Child("Hits", art, {0, o::kHitLabelY}), o::kHitLabelSize, o::kLabelColor);
    container->txtUnlockValue = hitLabel;
    GameObject* plus = Child("Plus", root);
    auto* plusLabel = AddLabel(plus, o::kPlusLabelSize, o::kPlusColor);
    container->txtPlusItemValueAnim = plusLabel;

    // Two groups, because the reward clip fades the art out while the plus label fades in.
    Fade fade{{{bubble, o::kBubbleRim}, {figureArt, Color::White()}, {badgeArt, Color::White()}},
              {{hitLabel, o::kLabelColor}}};
    Fade plusFade{{}, {{plusLabel, o::kPlusColor}}};
    eng::Ref<GameObject> plusRef = plus;
    eng::Ref<eng::SpriteRenderer> bubbleRef = bubble;
    auto rise = [plusRef](float y) {
        if (plusRef) plusRef->transform().SetLocalPosition({0, y, 0});
    };

    // The resting pose: art at full size and opacity, plus label invisible and at its starting
    // height. It resets what the other clips change, including the bubble's colour through the
    // fade track.
    eng::AnimationClip idle{"Idle", 0};
    AddScaleTrack(idle, art, {{0, 1}});
    idle.tracks.push_back({fade, {{0, 1}}});
    idle.tracks.push_back({plusFade, {{0, 0}}});
    idle.tracks.push_back({rise, {{0, 0}}});

    // Swings the bubble's tint to the warning colour and back within one pass. It ends on the
    // colour it began with, so the repeat shows no jump.
    eng::AnimationClip hurry{"HurryUp", o::kHurryBlinkTime, true};
    hurry.tracks.push_back({[bubbleRef](float t) {
                                if (bubbleRef)
                                    bubbleRef->color = Color::Lerp(o::kBubbleRim, o::kBubbleHurry, t);
                            },
                            {{0, 0}, {o::kHurryBlinkTime / 2, 1}, {o::kHurryBlinkTime, 0}},
                            eng::Ease::InOutSine});

    eng::AnimationClip away{"GoAway", o::kGoAwayTime};
    // The InBack easing first moves a little the wrong way, so the container swells briefly before
    // it shrinks to a fifth.
    AddScaleTrack(away, art, {{0, 1}, {o::kGoAwayTime, 0.2f}}, eng::Ease::InBack);
    away.tracks.push_back({fade, {{0, 1}, {o::kGoAwayTime, 0}}});

    // The keys below are shares of this time, so changing it stretches the whole sequence evenly.
    // The art swells until 0.4 and is gone by 0.45; the plus label is fully visible from 0.2 to
    // 0.75 and clear again at the end.
    const float t = o::kRewardTime;
    eng::AnimationClip reward{"ShowPowerUpGain", t};
    AddScaleTrack(reward, art, {{0, 1}, {0.4f * t, 1.25f}});
    reward.tracks.push_back({fade, {{0, 1}, {0.45f * t, 0}}});
    reward.tracks.push_back({plusFade, {{0, 0}, {0.2f * t, 1}, {0.75f * t, 1}, {t, 0}}});
    reward.tracks.push_back({rise, {{0, 0}, {t, o::kPlusRise}}, eng::Ease::OutQuad});
    // Fires on the last moment of the clip, when both groups have faded out. The text must match
    // the name given to SetEventHandler below.
    reward.events.push_back({t, "OnAnimShowPowerUpEnd"});

    auto* animator = root->AddComponent<eng::Animator>();
    for (auto* clip : {&idle, &hurry, &away, &reward}) animator->AddClip(*clip);
    animator->AddBoolState("stop", false, "Idle");
    animator->AddTriggerTransition(PowerUpItemContainerObstacle::TG_HURRY_UP, "HurryUp");
    animator->AddTriggerTransition(PowerUpItemContainerObstacle::TG_GO_AWAY, "GoAway");
    animator->AddTriggerTransition(PowerUpItemContainerObstacle::TG_SHOW_POWERUP_GAIN, "ShowPowerUpGain");
    // The plain pointer relies on the animator and the container sitting on the same root object.
    animator->SetEventHandler("OnAnimShowPowerUpEnd", [container] { container->OnAnimShowPowerUpEnd(); });
    return container;
}

}  // namespace

void ObstaclePrefabs::RegisterLayers() {
    eng::LayerMask::SetLayerName(o::kObstacleLayer, o::kObstacleLayerName);
    eng::LayerMask::SetLayerName(o::kBoundsLayer, o::kBoundsLayerName);
    for (int layer = 0; layer < eng::LayerMask::kLayerCount; ++layer) {
        // The third argument means ignore: the bounds collide with obstacles and nothing else, so
        // balls pass through them.
        eng::Physics2D::IgnoreLayerCollision(o::kBoundsLayer, layer, layer != o::kObstacleLayer);
        // Obstacles meet balls, other obstacles and their bounds; they float over everything else.
        const bool meets =
            layer == launcher::kBallLayer || layer == o::kObstacleLayer || layer == o::kBoundsLayer;
        // The pair of obstacles and bounds is set once from each side of this loop, both times to
        // collide, so the order of the passes does not matter.
        eng::Physics2D::IgnoreLayerCollision(o::kObstacleLayer, layer, !meets);
    }
}

std::vector<ObstacleTemplate> ObstaclePrefabs::ObstacleTemplates() {
    std::vector<ObstacleTemplate> templates;
    // Counts through the enum by number, so its values must run from 0 without gaps.
    for (int k = 0; k < kObstaculeTypeCount; ++k) {
        auto kind = static_cast<ObstaculeType>(k);
        // Nothing is built yet: each entry carries its own copy of the kind and builds an obstacle
        // when it is called with a parent.
        templates.push_back({kind, [kind](eng::Transform* parent) -> eng::Component* {
                                 return BuildObstacle(parent, kind);
                             }});
    }
    return templates;
}

Obstacule* ObstaclePrefabs::BuildObstacle(eng::Transform* parent, ObstaculeType kind) {
    // Stays null for a number that matches no case, and the caller then gets null back.
    Obstacule* obstacle = nullptr;
    switch (kind) {
        case ObstaculeType::WanderingMeteor:
        case ObstaculeType::WanderingMeteorRotado:
        case ObstaculeType::WanderingMeteorChico:
            obstacle = BuildMeteor(parent, kind);
            break;
        case ObstaculeType::Satelite2Helices:
        case ObstaculeType::Satelite2HelicesV:
        case ObstaculeType::Satelite3Helices:
            obstacle = BuildSatellite(parent, kind);
            break;
        case ObstaculeType::WormHole:
            obstacle = BuildWormHole(parent);
            break;
        case ObstaculeType::BlackHole:
            obstacle = BuildBlackHole(parent);
            break;
    }
    if (obstacle) {
        // Set here once for all the builders, which do not record the kind themselves. The name
        // they gave the object is replaced by that of its kind.
        obstacle->obstaculeType = kind;
        obstacle->gameObject()->SetName(ToString(kind));
    }
    return obstacle;
}

std::map<std::string, ContainerTemplate> ObstaclePrefabs::ContainerTemplates() {
    std::map<std::string, ContainerTemplate> catalogue;
    // Keys are \"Astronaut\" followed by the power-up's name. The container tables are resolved
    // against them, so renaming a key or a power-up also affects the tables.
    for (PowerUpType gain : {PowerUpType::SuperBall, PowerUpType::RowDestroy, PowerUpType::ObstacleDestroy,
                             PowerUpType::AddBalls})
        catalogue["Astronaut" + ToString(gain)] = {
            [gain](eng::Transform* parent) -> eng::Component* { return BuildAstronaut(parent, gain); }, gain};
    // Carries no power-up, which the empty optional tells apart from the astronaut entries.
    catalogue["PermanentBall"] = {
        [](eng::Transform* parent) -> eng::Component* { return BuildPermanentBall(parent); }, std::nullopt};
    return catalogue;
}

AstronautItemObstacle* ObstaclePrefabs::BuildAstronaut(eng::Transform* parent, PowerUpType gain) {
    // The same power-up goes into the badge here and into powerUpGain below, so the picture shows
    // what the container gives.
    auto* astronaut = BuildContainer<AstronautItemObstacle>(parent, "Astronaut", AstronautSprite(), gain,
                                                            o::kAstronautHits);
    astronaut->powerUpGain = gain;
    astronaut->valuePlusPowerUp = o::kAstronautPlus;
    // Switched on last, once the fields above are filled in.
    astronaut->gameObject()->SetActive(true);
    return astronaut;
}

PermanentBallItemObstacle* ObstaclePrefabs::BuildPermanentBall(eng::Transform* parent) {
    // Borrows the AddBalls badge for its plus sign; no powerUpGain is set on this container.
    auto* container = BuildContainer<PermanentBallItemObstacle>(parent, "PermanentBall", BallsFigureSprite(),
                                                                PowerUpType::AddBalls, o::kPermanentBallHits);
    container->permanentBallsAdd = o::kPermanentBallsShown;
    container->gameObject()->SetActive(true);
    return container;
}

eng::GameObject* ObstaclePrefabs::BuildBounds(eng::Transform* parent) {
    GameObject* bounds = eng::CreateGameObject("ObstacleBounds", parent);
    const float t = o::kBoundsThickness;
    // Two extra thicknesses let the side walls overlap the top and bottom ones, so the corners
    // have no gap.
    const float height = o::kBoundsTopY - o::kBoundsFloorY + 2 * t;
    const float midY = (o::kBoundsTopY + o::kBoundsFloorY) / 2;
    const float width = 2 * (o::kBoundsX + t);
    // Each centre is moved out by half a thickness, so the inner faces lie exactly on the bounds.
    // With kBoundsX 3 and thickness 1, the right wall is centred at 3.5, spans 3 to 4, and the top
    // wall is 8 wide.
    const std::array<std::pair<Vec2, Vec2>, 4> walls{{{{-o::kBoundsX - t / 2, midY}, {t, height}},
                                                      {{o::kBoundsX + t / 2, midY}, {t, height}},
                                                      {{0, o::kBoundsTopY + t / 2}, {width, t}},
                                                      {{0, o::kBoundsFloorY - t / 2}, {width, t}}}};
    for (const auto& [centre, size] : walls) {
        GameObject* wall = Child("Bound", bounds, centre);
        wall->SetLayer(o::kBoundsLayer);
        auto* box = wall->AddComponent<eng::BoxCollider2D>();
        box->SetSize(size);
        box->SetMaterial({0, 1});
    }
    return bounds;
}

ObstaclesSpawner* ObstaclePrefabs::BuildSpawner(eng::Transform* parent, GameManager* gm, PoolManager* pool) {
    // Layer names and collision rules are set before any wall or obstacle exists, so none of them
    // meets the wrong layers even briefly.
    RegisterLayers();
    PaintAll();
    // A missing pool is allowed; the spawner is still built, but no obstacle templates are handed
    // over.
    if (pool) pool->prefabsObstacule = ObstacleTemplates();
    BuildBounds(parent);

    GameObject* root = eng::CreateGameObject("ObstaclesSpawner", parent);
    auto* spawner = root->AddComponent<ObstaclesSpawner>();
    spawner->impulseini = o::kImpulseIni;
    spawner->delayTimeBtwInstanceObstacle = o::kDelayBetweenObstacles;
    // The four values of kDestroyShake are read by position: magnitude, roughness, fade in, fade
    // out.
    spawner->magnitud = o::kDestroyShake[0];
    spawner->roughness = o::kDestroyShake[1];
    spawner->fadeIn = o::kDestroyShake[2];
    spawner->fadeOut = o::kDestroyShake[3];
    for (size_t i = 0; i < o::kSpawnPoints.size(); ++i) {
        GameObject* point =
            eng::CreateGameObject(eng::Format("SpawnPoint_{0}", static_cast<int>(i)), &root->transform());
        // Sets a world position, so the points stay where the table puts them even if the parent
        // is moved away from the origin before this call.
        point->transform().SetPosition(o::kSpawnPoints[i]);
        spawner->listSpawnObstaclesPositions.emplace_back(point);
    }

    spawner->configObstacleNormalDefaultSpawn = ObstaclesConfigSO::Load(o::kObstaclesNormalTable);
    spawner->configObstacleEndlessSpawn = ObstaclesConfigSO::Load(o::kObstaclesEndlessTable);
    // Built once and used for both container tables, so they resolve the same names to the same
    // templates.
    const auto catalogue = ContainerTemplates();
    spawner->configItemContainerObstacleNormalDefaultSpawn =
        ItemContainerObstacleSO::Load(o::kContainersNormalTable);
    // Has to follow the load above, which replaces the whole configuration. It links the entries
    // to the templates in the catalogue.
    spawner->configItemContainerObstacleNormalDefaultSpawn.ResolvePrefabs(catalogue,
                                                                          o::kContainersNormalTable);
    spawner->configItemContainerObstacleEndlessSpawn =
        ItemContainerObstacleSO::Load(o::kContainersEndlessTable);
    spawner->configItemContainerObstacleEndlessSpawn.ResolvePrefabs(catalogue, o::kContainersEndlessTable);

    // Registered last, when the spawner is fully configured. Without a game manager the caller has
    // only the returned pointer.
    if (gm) gm->obstacleSpawner = spawner;
    return spawner;
}

void ObstaclePrefabs::HideBoundsFromAim(LaunchPreview* preview) {
    // Clears the bit of the bounds layer and leaves the others as they were; for layer 9 that
    // would be bit value 512. Balls fly through the bounds, so the aim must not stop at them.
    if (preview) preview->layerMask &= ~(1 << o::kBoundsLayer);
}

}  // namespace sv
