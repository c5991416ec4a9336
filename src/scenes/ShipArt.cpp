/*
 * Paints four ship hulls into small textures from layered ellipses, polygons and boxes. Each draw
 * function lists its layers back to front, and Paint asks every layer for its distance at each
 * pixel, turns that into coverage and blends the colour over what lies beneath. A table joins each
 * hull's painter with its sprite key, flame colour and engine position. The public functions look
 * a design up there through Info, so they share one index and one way of handling a bad one.
 */
#include "scenes/ShipArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture.h"

namespace sv {
namespace {

using eng::Color;
using eng::Vec2;

constexpr int kWidth = 160, kHeight = 80;  // texture pixels
constexpr float kPixelsPerUnit = 200;      // a ship is 0.8 x 0.4 world units

// Shapes are signed distances in texture pixels (negative inside), painted back to front.

float EllipseDistance(Vec2 p, Vec2 centre, Vec2 radii) {
    // Scaled circle distance: exact enough for soft edges of a pixel or two.
    Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    // Zero falls exactly on the outline, but distances along the longer axis come out short. With
    // radii 66 and 13, one unit there spans about 5 pixels, so the long tips are softer than the
    // flat sides.
    return (q.Length() - 1) * std::min(radii.x, radii.y);
}

// Takes the smallest squared distance to an edge and flips the sign at each edge crossed, so an
// odd count means inside. Needs at least one point, and no two neighbouring points may be equal
// because the edge's squared length is a divisor. Either winding works.
float PolygonDistance(Vec2 p, const std::vector<Vec2>& v) {
    float d = Vec2::Dot(p - v[0], p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        // The clamp keeps the nearest point between the edge's two ends; b runs from that point to
        // p.
        Vec2 b = w - e * std::clamp(Vec2::Dot(w, e) / Vec2::Dot(e, e), 0.0f, 1.0f);
        d = std::min(d, Vec2::Dot(b, b));
        // An edge counts when p's height lies between its ends and p is on the crossing side. One
        // end is inclusive and the other is not, so a corner shared by two edges is not counted
        // twice.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// Outside, the positive parts of q give the distance to the nearest side or corner; inside, the
// larger negative part gives the depth. For a box from (14, 33) to (22, 47), the point (25, 40)
// gives 3 and the centre (18, 40) gives -4.
float BoxDistance(Vec2 p, Vec2 min, Vec2 max) {
    Vec2 c = (min + max) * 0.5f, h = (max - min) * 0.5f;
    Vec2 q{std::fabs(p.x - c.x) - h.x, std::fabs(p.y - c.y) - h.y};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f);
}

struct Layer {
    enum class Kind { Ellipse, Polygon, Box } kind;
    Color color;
    Vec2 a{}, b{};               // Ellipse: centre, radii; Box: min, max
    std::vector<Vec2> points{};  // Polygon
    float Distance(Vec2 p) const {
        switch (kind) {
            case Kind::Ellipse:
                return EllipseDistance(p, a, b);
            case Kind::Polygon:
                return PolygonDistance(p, points);
            case Kind::Box:
                return BoxDistance(p, a, b);
        }
        // Reached only by a kind outside the enum; a distance of 1 counts as outside and paints
        // nothing.
        return 1;
    }
};

Layer Ellipse(Color c, Vec2 centre, Vec2 radii) {
    return {Layer::Kind::Ellipse, c, centre, radii};
}
Layer Polygon(Color c, std::vector<Vec2> points) {
    return {Layer::Kind::Polygon, c, {}, {}, std::move(points)};
}
Layer Box(Color c, Vec2 min, Vec2 max) {
    return {Layer::Kind::Box, c, min, max};
}

/// Straight-alpha "over" of one colour with coverage onto the pixel.
void Over(Color& dst, Color src, float coverage) {
    const float a = src.a * coverage;
    const float outA = a + dst.a * (1 - a);
    // Both source and pixel are fully transparent here, and the division below would be by zero.
    if (outA <= 0) return;
    // Each colour counts by its share of the resulting alpha, and dividing by outA keeps the
    // result unmultiplied. White at half coverage over opaque black gives a = 0.5, outA = 1 and a
    // grey of 0.5.
    auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / outA; };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA};
}

// Packs alpha, red, green and blue from the highest byte down. Clamping first keeps a channel from
// spilling into its neighbour; opaque (1, 0.5, 0) becomes 0xFFFF8000.
uint32_t Pack(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

void Paint(eng::Texture& target, const std::vector<Layer>& layers) {
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            // Sampled at the pixel's centre, so a shape mirrored about y = 40 paints rows 39 and
            // 40 alike.
            const Vec2 p{x + 0.5f, y + 0.5f};
            Color out = Color::Clear();
            for (const Layer& layer : layers) {
                // A one-pixel soft edge: distance -0.5 or less covers fully, 0 covers half, and
                // 0.5 or more covers nothing.
                const float coverage = std::clamp(0.5f - layer.Distance(p), 0.0f, 1.0f);
                if (coverage > 0) Over(out, layer.color, coverage);
            }
            target.pixels()[static_cast<size_t>(y) * target.width() + x] = Pack(out);
        }
}

// Texture space: x right, y down, the ship's axis on y = 40, nose to the right.

void DrawDart(eng::Texture& t) {
    // To keep a hull symmetric, each y needs a partner at 80 - y: here the wing tips at 6 and 74,
    // and the engine box from 33 to 47.
    Paint(t, {
                 Polygon(Color::Hex(0x5d6fb8), {{34, 6}, {64, 6}, {112, 40}, {64, 74}, {34, 74}, {48, 40}}),
                 Ellipse(Color::Hex(0xe8eeff), {82, 40}, {66, 13}),
                 Polygon(Color::Hex(0xff7a59), {{148, 40}, {128, 33}, {128, 47}}),
                 Ellipse(Color::Hex(0x6fe3ff), {104, 40}, {15, 6.5f}),
                 Box(Color::Hex(0x2b2f55), {14, 33}, {22, 47}),
             });
}

void DrawSaucer(eng::Texture& t) {
    // The dome shares the disc's centre and is painted first, so the disc hides its middle and it
    // shows equally above and below.
    Paint(t, {
                 Ellipse(Color::Hex(0x7fe7ff, 0.85f), {80, 40}, {30, 26}),
                 Ellipse(Color::Hex(0xc9cfe6), {80, 40}, {74, 15}),
                 Ellipse(Color::Hex(0x8b93b8), {80, 40}, {74, 5}),
                 Ellipse(Color::Hex(0xffe066), {36, 40}, {5, 5}),
                 Ellipse(Color::Hex(0xffe066), {80, 40}, {5, 5}),
                 Ellipse(Color::Hex(0xffe066), {124, 40}, {5, 5}),
             });
}

void DrawRocket(eng::Texture& t) {
    // The body covers the roots of the fins, and the nose starts at x = 116, 2 pixels inside the
    // body's end at 118, so no gap shows between them.
    Paint(t, {
                 Polygon(Color::Hex(0xe2455b), {{22, 8}, {52, 26}, {52, 54}, {22, 72}, {34, 40}}),
                 Box(Color::Hex(0xf4f6ff), {24, 27}, {118, 53}),
                 Polygon(Color::Hex(0xe2455b), {{116, 27}, {152, 40}, {116, 53}}),
                 Ellipse(Color::Hex(0x3b6fe0), {92, 40}, {9, 9}),
                 Ellipse(Color::Hex(0x9fd0ff), {92, 40}, {5, 5}),
                 Box(Color::Hex(0x2b2f55), {12, 31}, {24, 49}),
             });
}

void DrawWing(eng::Texture& t) {
    // The two engine boxes mirror each other: 14 to 24 above the axis and 56 to 66 below it.
    Paint(t, {
                 Polygon(Color::Hex(0x9b6bff), {{16, 2}, {150, 40}, {16, 78}, {42, 40}}),
                 Polygon(Color::Hex(0xd7c4ff), {{40, 22}, {132, 40}, {40, 58}, {52, 40}}),
                 Ellipse(Color::Hex(0x6fe3ff), {96, 40}, {18, 6}),
                 Box(Color::Hex(0x2b2f55), {20, 14}, {34, 24}),
                 Box(Color::Hex(0x2b2f55), {20, 56}, {34, 66}),
             });
}

struct DesignInfo {
    const char* key;
    void (*draw)(eng::Texture&);
    Color engine;
    float engineX;  // texture pixels from the left edge
};

// The row order is the design number. A new hull needs a row here and a higher kDesignCount;
// raising the count alone would leave a row with a null painter.
const std::array<DesignInfo, ShipArt::kDesignCount>& Designs() {
    static const std::array<DesignInfo, ShipArt::kDesignCount> designs{{
        {"ship_dart", &DrawDart, Color::Hex(0x7fd8ff), 14},
        {"ship_saucer", &DrawSaucer, Color::Hex(0xb6ff8a), 40},
        {"ship_rocket", &DrawRocket, Color::Hex(0xffb347), 12},
        {"ship_wing", &DrawWing, Color::Hex(0xff8ad8), 20},
    }};
    return designs;
}

const DesignInfo& Info(int index) {
    // An index out of range takes the nearest end: -1 gives the dart and 9 the wing.
    return Designs()[static_cast<size_t>(std::clamp(index, 0, ShipArt::kDesignCount - 1))];
}

}  // namespace

eng::SpriteRef ShipArt::Design(int index) {
    const DesignInfo& d = Info(index);
    return eng::SpriteFactory::Custom(d.key, kWidth, kHeight, kPixelsPerUnit, d.draw);
}

eng::Color ShipArt::EngineColor(int index) {
    return Info(index).engine;
}

float ShipArt::EngineOffset(int index) {
    // Measured from the middle of the texture, so a positive result lies behind the centre of a
    // ship pointing right. The dart's engine at pixel 14 gives (80 - 14) / 200 = 0.33.
    return (kWidth / 2.0f - Info(index).engineX) / kPixelsPerUnit;
}

}  // namespace sv
