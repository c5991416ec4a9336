/*
 * Paints a level's star blocks and their links into a square texture, pixel by pixel, and wraps
 * the result in a sprite. Draw lays down the nebula first, then the links, then the stars, so each
 * layer blends over the one before. Star positions are first gathered in a map keyed by cell name,
 * which gives both the figure's bounds and the end point of each link. Canvas clips a shape's box
 * to the texture and hands the pixels to Blend, which rewrites them in place.
 */
#include "scenes/ConstelationArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "data/BlockData.h"
#include "engine/render/Texture.h"
#include "scenes/MenuValues.h"

namespace sv {
namespace {

// Clamps before scaling, so a value outside 0..1 cannot spill into the neighbouring channel of the
// packed pixel; 0.5 gives 128.
uint32_t Byte(float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

/// Paints straight-alpha colour `c` with coverage `a` over a pixel.
void Blend(uint32_t& pixel, eng::Color c, float a) {
    // Coverage and the colour's own alpha multiply: half coverage of a 0.8 alpha colour paints at
    // 0.4.
    a = std::clamp(a * c.a, 0.0f, 1.0f);
    if (a <= 0) return;
    const float da = static_cast<float>(pixel >> 24) / 255.0f;
    const float dr = static_cast<float>((pixel >> 16) & 0xff) / 255.0f;
    const float dg = static_cast<float>((pixel >> 8) & 0xff) / 255.0f;
    const float db = static_cast<float>(pixel & 0xff) / 255.0f;
    // Source-over blending: 0.5 over 0.5 gives 0.75. Pixels hold straight alpha, so mix divides
    // the weighted colours by this result.
    const float oa = a + da * (1 - a);
    auto mix = [&](float src, float dst) { return oa > 0 ? (src * a + dst * da * (1 - a)) / oa : 0.0f; };
    pixel = Byte(oa) << 24 | Byte(mix(c.r, dr)) << 16 | Byte(mix(c.g, dg)) << 8 | Byte(mix(c.b, db));
}

float SegmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab = b - a;
    const float len2 = ab.SqrLength();
    // The clamp keeps the nearest point on the segment, which rounds the line's ends. Coinciding
    // ends give t = 0, so the distance is to that point and nothing is divided by zero.
    const float t = len2 > 0 ? std::clamp(eng::Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return eng::Vec2::Distance(p, a + ab * t);
}

class Canvas {
  public:
    explicit Canvas(eng::Texture& t) : t_(t) {}
    /// Runs fn(pixel, centre) for the pixels of a box (texture pixels, y down).
    template <class Fn>
    void ForBox(float x0, float y0, float x1, float y1, Fn fn) {
        // Clipping here lets callers pass boxes that hang over the texture's edges.
        const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
        const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
        const int ix1 = std::min(t_.width() - 1, static_cast<int>(std::ceil(x1)));
        const int iy1 = std::min(t_.height() - 1, static_cast<int>(std::ceil(y1)));
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x)
                fn(t_.pixels()[static_cast<size_t>(y) * t_.width() + x],
                   eng::Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    }
    void Line(eng::Vec2 a, eng::Vec2 b, float width, eng::Color c) {
        // One extra pixel for the soft edge: a width of 2.2 gives r = 2.1, full coverage up to 1.1
        // from the axis and none from 2.1.
        const float r = width / 2 + 1;
        ForBox(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
               [&](uint32_t& px, eng::Vec2 p) {
                   Blend(px, c, std::clamp(r - SegmentDistance(p, a, b), 0.0f, 1.0f));
               });
    }
    /// A soft glow of radius `glow` with a solid core of radius `core`.
    void Star(eng::Vec2 centre, float core, float glow, eng::Color c) {
        ForBox(centre.x - glow, centre.y - glow, centre.x + glow, centre.y + glow,
               [&](uint32_t& px, eng::Vec2 p) {
                   const float d = eng::Vec2::Distance(p, centre);
                   // Fades with the square of the distance: halfway out, 0.25 x 0.55 = 0.14.
                   const float halo = std::pow(std::clamp(1 - d / glow, 0.0f, 1.0f), 2.0f) * 0.55f;
                   const float solid = std::clamp(core + 0.5f - d, 0.0f, 1.0f);
                   Blend(px, c, std::max(halo, solid));
               });
    }
    void Nebula(eng::Color c) {
        const float half = static_cast<float>(t_.width()) / 2;
        ForBox(0, 0, static_cast<float>(t_.width()), static_cast<float>(t_.height()),
               [&](uint32_t& px, eng::Vec2 p) {
                   const float d = eng::Vec2::Distance(p, {half, half}) / half;
                   Blend(px, c, std::pow(std::clamp(1 - d, 0.0f, 1.0f), 1.5f));
               });
    }

  private:
    eng::Texture& t_;
};

}  // namespace

eng::SpriteRef ConstelationArt::Draw(const StateLevel& level, int pixels) {
    pixels = std::clamp(pixels, 16, 512);
    auto texture = std::make_shared<eng::Texture>(pixels, pixels);
    Canvas canvas(*texture);
    canvas.Nebula(menu::kThumbNebula);

    // Two star blocks with the same posCell leave one entry, the later one's position.
    std::map<std::string, eng::Vec2> stars;
    for (const BlockData& b : level.blockData)
        if (b.blockType == CellType::BlockStart) stars[b.posCell] = {b.GetX(), b.GetY()};
    if (!stars.empty()) {
        eng::Vec2 lo = stars.begin()->second, hi = lo;
        for (const auto& [cell, p] : stars) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // Fit the figure with a margin, keeping its proportions; y up in the level, down in pixels.
        const float size = static_cast<float>(pixels);
        const float margin = size * 0.16f;
        // The lower limit avoids a division by zero for a single star, which then lands in the
        // centre.
        const float span = std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f});
        const float scale = (size - 2 * margin) / span;
        const eng::Vec2 mid = (lo + hi) * 0.5f;
        auto toPixel = [&](eng::Vec2 p) {
            return eng::Vec2{size / 2 + (p.x - mid.x) * scale, size / 2 - (p.y - mid.y) * scale};
        };
        // Widths are given for a 128 pixel picture and grow with it.
        const float unit = size / 128;
        for (const BlockData& b : level.blockData) {
            if (b.blockType != CellType::BlockStart) continue;
            // Links to cells without a star are skipped; a link named by both ends is drawn twice.
            for (const std::string& other : b.relationShip)
                if (auto it = stars.find(other); it != stars.end())
                    canvas.Line(toPixel({b.GetX(), b.GetY()}), toPixel(it->second), 2.2f * unit,
                                menu::kThumbLine);
        }
        for (const auto& [cell, p] : stars) canvas.Star(toPixel(p), 2.6f * unit, 9 * unit, menu::kThumbStar);
    }

    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = "thumb:" + TypeConstelationName(level.typeConstelation);
    sprite->texture = std::move(texture);
    // The sprite is one world unit wide at any resolution.
    sprite->pixelsPerUnit = static_cast<float>(pixels);
    return sprite;
}

}  // namespace sv
