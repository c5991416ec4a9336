/*
 * Draws simple shapes into textures by computing an alpha for each pixel centre, and keeps the
 * results in one shared map. A shape method first limits its density, turns world sizes into pixel
 * sizes and builds a key from its parameters; Make then returns the stored sprite or runs the
 * drawing function on a new texture. Most outlines are signed distances in pixels, which Coverage
 * turns into an anti-aliased edge. The gradient, the white pixel and custom sprites write their
 * pixels directly but share the same cache.
 */
#include "engine/render/SpriteFactory.h"

#include <cstdio>
#include <functional>
#include <map>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kMaxTextureSide = 4096;

std::map<std::string, SpriteRef>& Cache() {
    static std::map<std::string, SpriteRef> cache;
    return cache;
}

// Joins the kind and its values into a cache key: a circle of diameter 1 at density 200 becomes
// "circle:1:200". %g keeps six significant digits, so values that differ only beyond those share a
// key.
std::string Key(const char* kind, std::initializer_list<float> values) {
    std::string key = kind;
    char buf[32];
    for (float v : values) {
        std::snprintf(buf, sizeof buf, ":%g", v);
        key += buf;
    }
    return key;
}

// Big shapes (UI panels) are drawn at a lower resolution and scaled up: a soft edge survives the
// scaling, and a full-screen panel no longer costs megabytes of pixels.
constexpr float kSoftTextureSide = 512;

// A side of 10 units at 200 pixels per unit would need 2000 pixels, so the density drops to 512 /
// 10 = 51.2; a side of 2 units needs 400 and keeps 200. The sprite stores the lowered density, so
// its world size stays the same.
float CappedDensity(float pixelsPerUnit, float largestSide) {
    return largestSide * pixelsPerUnit > kSoftTextureSide ? kSoftTextureSide / largestSide : pixelsPerUnit;
}

int Side(float worldSize, float pixelsPerUnit) {
    long px = std::lround(worldSize * pixelsPerUnit);
    if (px > kMaxTextureSide) {
        LogWarning("procedural sprite too large, clamped to " + std::to_string(kMaxTextureSide) + " pixels");
        return kMaxTextureSide;
    }
    // Two pixels is the least that leaves room for the one-pixel inset on both sides, so the half
    // sizes computed from it never go negative.
    return static_cast<int>(std::max(2L, px));
}

uint32_t WhiteWithAlpha(float a) {
    auto a8 = static_cast<uint32_t>(std::lround(mathf::Clamp01(a) * 255.0f));
    // The colour stays white even at alpha 0, so filtering between edge pixels does not mix in a
    // dark fringe. An alpha of 0.5 gives 0x80ffffff.
    return (a8 << 24) | 0x00ffffffu;
}

/// Coverage of a pixel whose centre lies `d` pixels outside the shape (negative: inside).
float Coverage(float d) {
    // The edge is a ramp one pixel wide: d = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5 gives 0.
    return mathf::Clamp01(0.5f - d);
}

/// Fills the texture from a function of the pixel centre (y up, pixels) giving the alpha.
void Fill(Texture& t, const std::function<float(Vec2)>& alpha) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // Row 0 is the top of the texture, so y is flipped: in a texture 4 pixels high, row 0
            // has its centre at y = 3.5.
            Vec2 p{x + 0.5f, t.height() - (y + 0.5f)};
            t.pixels()[static_cast<size_t>(y) * t.width() + x] = WhiteWithAlpha(alpha(p));
        }
}

/// Signed distance to a polygon (negative inside), after Inigo Quilez.
float PolygonDistance(Vec2 p, const std::vector<Vec2>& v) {
    // Distances stay squared through the loop and one root is taken at the end. The list must not
    // be empty, since v[0] is read here.
    float d = Vec2::Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i];
        Vec2 w = p - v[i];
        // Clamping the projection to 0..1 keeps the nearest point on the edge itself, not on the
        // endless line through it.
        Vec2 b = w - e * mathf::Clamp01(Vec2::Dot(w, e) / Vec2::Dot(e, e));
        d = std::min(d, Vec2::Dot(b, b));
        // The sign flips at each edge that a horizontal ray from p crosses, so an odd count means
        // inside. The pair >= and < counts a corner at exactly p's height once. In the square
        // (0,0), (2,0), (2,2), (0,2), the point (1,1) flips once, on the right edge, and gets -1.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// On a hit the size, density and drawing function are ignored, so the key must hold everything
// that affects the result. The drawing function runs before Make returns, which is why callers may
// capture their locals by reference.
SpriteRef Make(const std::string& key, int w, int h, float pixelsPerUnit,
               const std::function<void(Texture&)>& draw) {
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto texture = std::make_shared<Texture>(w, h);
    draw(*texture);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = key;
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    cache[key] = sprite;
    return sprite;
}

SpriteRef Polygon(const std::string& key, int w, int h, float pixelsPerUnit, std::vector<Vec2> corners) {
    // The corners are in pixels with y up, the same space as the points that Fill passes in.
    return Make(key, w, h, pixelsPerUnit,
                [&](Texture& t) { Fill(t, [&](Vec2 p) { return Coverage(PolygonDistance(p, corners)); }); });
}

}  // namespace

// Every shape keeps one transparent pixel at the texture's border so that its anti-aliased edge
// is never cut by the quad it is drawn on.

SpriteRef SpriteFactory::RoundedRect(float w, float h, float radius, float pixelsPerUnit) {
    // The density is limited before the key is built, so requests that end up at the same density
    // share one sprite.
    pixelsPerUnit = CappedDensity(pixelsPerUnit, std::max(w, h));
    int pw = Side(w, pixelsPerUnit), ph = Side(h, pixelsPerUnit);
    return Make(Key("rrect", {w, h, radius, pixelsPerUnit}), pw, ph, pixelsPerUnit, [&](Texture& t) {
        Vec2 half{pw / 2.0f - 1, ph / 2.0f - 1};
        // An oversized radius is cut to half the shorter inner side, which turns the rectangle
        // into a capsule or a circle.
        float r = std::clamp(radius * pixelsPerUnit, 0.0f, std::min(half.x, half.y));
        Fill(t, [&](Vec2 p) {
            // q is measured from the inner rectangle whose corners are the arc centres. For 200 x
            // 200 pixels and r = 20, half is 99: the centre gives q = (-79, -79) and a distance of
            // -99, and a point at x = 199 on the middle line gives 20 - 20 = 0.
            Vec2 q{std::fabs(p.x - pw / 2.0f) - (half.x - r), std::fabs(p.y - ph / 2.0f) - (half.y - r)};
            Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return Coverage(outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r);
        });
    });
}

SpriteRef SpriteFactory::Circle(float diameter, float pixelsPerUnit) {
    pixelsPerUnit = CappedDensity(pixelsPerUnit, diameter);
    int side = Side(diameter, pixelsPerUnit);
    return Make(Key("circle", {diameter, pixelsPerUnit}), side, side, pixelsPerUnit, [&](Texture& t) {
        Vec2 c{side / 2.0f, side / 2.0f};
        // The border pixels' centres then lie at least half a pixel outside the circle, where
        // Coverage is 0.
        float r = side / 2.0f - 1;
        Fill(t, [&](Vec2 p) { return Coverage(Vec2::Distance(p, c) - r); });
    });
}

SpriteRef SpriteFactory::Triangle(float w, float h, float pixelsPerUnit) {
    pixelsPerUnit = CappedDensity(pixelsPerUnit, std::max(w, h));
    int pw = Side(w, pixelsPerUnit), ph = Side(h, pixelsPerUnit);
    return Polygon(Key("triangle", {w, h, pixelsPerUnit}), pw, ph, pixelsPerUnit,
                   {{1, 1}, {pw - 1.0f, 1}, {pw / 2.0f, ph - 1.0f}});
}

SpriteRef SpriteFactory::RightTriangle(float w, float h, float pixelsPerUnit) {
    pixelsPerUnit = CappedDensity(pixelsPerUnit, std::max(w, h));
    int pw = Side(w, pixelsPerUnit), ph = Side(h, pixelsPerUnit);
    return Polygon(Key("rtriangle", {w, h, pixelsPerUnit}), pw, ph, pixelsPerUnit,
                   {{1, 1}, {pw - 1.0f, 1}, {1, ph - 1.0f}});
}

SpriteRef SpriteFactory::Star(float diameter, float innerRatio, float pixelsPerUnit) {
    pixelsPerUnit = CappedDensity(pixelsPerUnit, diameter);
    int side = Side(diameter, pixelsPerUnit);
    // Even corners use the outer radius and odd ones the inner, starting straight up and stepping
    // 36 degrees.
    float outer = side / 2.0f - 1, inner = outer * mathf::Clamp(innerRatio, 0.05f, 1.0f);
    Vec2 c{side / 2.0f, side / 2.0f};
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i)
        corners.push_back(c + Vec2::FromAngle(90 + 36.0f * i) * (i % 2 ? inner : outer));
    // The lowest points of a five-point star sit above its circle's bottom: centre it vertically.
    float bottom = corners[4].y, shift = (side - (corners[0].y - bottom)) / 2.0f - bottom;
    // For a side of 200 the top corner is at y = 199 and corner 4 near 19.9, so the shift is about
    // -9.5 and leaves equal gaps of about 10.5 above and below them.
    for (Vec2& p : corners) p.y += shift;
    return Polygon(Key("star", {diameter, innerRatio, pixelsPerUnit}), side, side, pixelsPerUnit,
                   std::move(corners));
}

SpriteRef SpriteFactory::Glow(float diameter, float pixelsPerUnit) {
    pixelsPerUnit = CappedDensity(pixelsPerUnit, diameter);
    int side = Side(diameter, pixelsPerUnit);
    return Make(Key("glow", {diameter, pixelsPerUnit}), side, side, pixelsPerUnit, [&](Texture& t) {
        Vec2 c{side / 2.0f, side / 2.0f};
        float r = side / 2.0f - 1;
        Fill(t, [&](Vec2 p) {
            float k = 1 - mathf::Clamp01(Vec2::Distance(p, c) / r);
            // Squaring makes the light fall off faster near the centre and die out gently: halfway
            // out the alpha is 0.25.
            return k * k;
        });
    });
}

SpriteRef SpriteFactory::Ring(float diameter, float stroke, float pixelsPerUnit) {
    pixelsPerUnit = CappedDensity(pixelsPerUnit, diameter);
    int side = Side(diameter, pixelsPerUnit);
    return Make(Key("ring", {diameter, stroke, pixelsPerUnit}), side, side, pixelsPerUnit, [&](Texture& t) {
        Vec2 c{side / 2.0f, side / 2.0f};
        float r = side / 2.0f - 1;
        // The stroke is centred on r - half, so it grows inward and its outer edge stays at r.
        // With r = 99 and a stroke of 20 pixels the band runs from 79 to 99.
        float half = std::clamp(stroke * pixelsPerUnit, 1.0f, r) / 2;
        Fill(t, [&](Vec2 p) { return Coverage(std::fabs(Vec2::Distance(p, c) - (r - half)) - half); });
    });
}

SpriteRef SpriteFactory::VerticalGradient(Color bottom, Color top, int width, int height) {
    width = std::clamp(width, 1, kMaxTextureSide);
    // At least two rows are needed because the blend below divides by height - 1.
    height = std::clamp(height, 2, kMaxTextureSide);
    std::string key = Key("vgrad", {bottom.r, bottom.g, bottom.b, bottom.a, top.r, top.g, top.b, top.a,
                                    static_cast<float>(width), static_cast<float>(height)});
    return Make(key, width, height, static_cast<float>(height), [&](Texture& t) {
        auto byte = [](float v) { return static_cast<uint32_t>(std::lround(mathf::Clamp01(v) * 255.0f)); };
        for (int y = 0; y < height; ++y) {
            // Row 0 is the top, so the blend runs from top to bottom and reaches both end colours
            // exactly.
            Color c = Color::Lerp(top, bottom, y / static_cast<float>(height - 1));
            uint32_t argb = byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
            std::fill_n(t.pixels().begin() + static_cast<ptrdiff_t>(y) * width, width, argb);
        }
    });
}

SpriteRef SpriteFactory::White() {
    return Make("white", 1, 1, 1, [](Texture& t) { t.pixels()[0] = 0xffffffffu; });
}

SpriteRef SpriteFactory::Custom(const std::string& key, int width, int height, float pixelsPerUnit,
                                void (*draw)(Texture& target)) {
    width = std::clamp(width, 1, kMaxTextureSide);
    height = std::clamp(height, 1, kMaxTextureSide);
    // The prefix keeps the caller's keys apart from those of the built-in shapes. A key already in
    // use returns its first sprite, whatever size or function is given now; a null function leaves
    // the texture transparent.
    return Make("custom:" + key, width, height, pixelsPerUnit, [draw](Texture& t) {
        if (draw) draw(t);
    });
}

size_t SpriteFactory::CacheSize() {
    return Cache().size();
}

void SpriteFactory::ClearCache() {
    // This drops only the cache's own references: sprites still held elsewhere live on, and the
    // next request draws a new one.
    Cache().clear();
}

}  // namespace eng
