/*
 * Checks the generated sprites by reading their textures directly, with no renderer involved.
 * Shapes are probed at a few points given as fractions of the texture, and the alpha found there
 * must lie in a range. Other tests compare sprite handles to show that equal parameters share one
 * sprite, and check the row order and colours of a gradient.
 */
#include "engine/render/SpriteFactory.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
/// Alpha of the texel under a normalized point (0, 0 bottom-left).
int AlphaAt(const SpriteRef& s, float u, float v) {
    const Texture& t = *s->texture;
    // At u = 1 the product equals the width, one past the last column, so it is clamped: 100
    // becomes 99 in a texture 100 wide.
    int x = std::min(t.width() - 1, static_cast<int>(u * t.width()));
    // Texture rows run from the top while v runs from the bottom, hence 1 - v. At v = 0 the result
    // is the height, which is clamped to the bottom row.
    int y = std::min(t.height() - 1, static_cast<int>((1 - v) * t.height()));
    return static_cast<int>(t.At(x, y) >> 24);
}
}  // namespace

// Equal parameters must give back the same handle, not just a similar picture. Each parameter
// counts, including the optional second one of Circle and the stroke width of Ring, or one shape
// would be returned in place of another.
TEST(SpriteFactory, ShapesAreCachedByTheirParameters) {
    SpriteRef a = SpriteFactory::Circle(0.5f);
    EXPECT_EQ(SpriteFactory::Circle(0.5f), a);
    EXPECT_NE(SpriteFactory::Circle(0.6f), a);
    EXPECT_NE(SpriteFactory::Circle(0.5f, 100), a);
    EXPECT_NE(SpriteFactory::Ring(0.5f, 0.05f), SpriteFactory::Ring(0.5f, 0.1f));
    EXPECT_EQ(SpriteFactory::RoundedRect(1, 0.5f, 0.1f)->size().x, 1.0f);
    EXPECT_EQ(SpriteFactory::RoundedRect(1, 0.5f, 0.1f)->size().y, 0.5f);
    EXPECT_EQ(SpriteFactory::White()->size(), (Vec2{1, 1}));
}

TEST(SpriteFactory, ShapesCoverWhereTheyShouldWithSoftEdges) {
    // Equal limits demand an exact alpha, used for points well inside or outside a shape. The glow
    // fades gradually, so its points get a range.
    struct Probe {
        const char* shape;
        SpriteRef sprite;
        float u, v;
        int minAlpha, maxAlpha;
    };
    // The points keep clear of the soft edges. The ring stroke probe at v = 0.955, for example,
    // lies 0.455 from the centre, inside the outer 0.1 of a radius of 0.5.
    const Probe probes[] = {
        {"circle centre", SpriteFactory::Circle(1), 0.5f, 0.5f, 255, 255},
        {"circle corner", SpriteFactory::Circle(1), 0.02f, 0.02f, 0, 0},
        {"rounded rect centre", SpriteFactory::RoundedRect(1, 1, 0.3f), 0.5f, 0.5f, 255, 255},
        {"rounded rect edge middle", SpriteFactory::RoundedRect(1, 1, 0.3f), 0.5f, 0.03f, 255, 255},
        {"rounded rect corner", SpriteFactory::RoundedRect(1, 1, 0.3f), 0.03f, 0.03f, 0, 0},
        {"triangle bottom middle", SpriteFactory::Triangle(1, 1), 0.5f, 0.05f, 255, 255},
        {"triangle top corner", SpriteFactory::Triangle(1, 1), 0.05f, 0.95f, 0, 0},
        {"right triangle bottom-left", SpriteFactory::RightTriangle(1, 1), 0.1f, 0.1f, 255, 255},
        {"right triangle top-right", SpriteFactory::RightTriangle(1, 1), 0.9f, 0.9f, 0, 0},
        {"star centre", SpriteFactory::Star(1), 0.5f, 0.5f, 255, 255},
        {"star top point", SpriteFactory::Star(1), 0.5f, 0.93f, 255, 255},
        {"star between the top arms", SpriteFactory::Star(1), 0.25f, 0.85f, 0, 0},
        {"ring centre", SpriteFactory::Ring(1, 0.1f), 0.5f, 0.5f, 0, 0},
        {"ring stroke", SpriteFactory::Ring(1, 0.1f), 0.5f, 0.955f, 255, 255},
        {"glow centre", SpriteFactory::Glow(1), 0.5f, 0.5f, 240, 255},
        {"glow halfway", SpriteFactory::Glow(1), 0.75f, 0.5f, 30, 120},
        {"glow edge", SpriteFactory::Glow(1), 0.999f, 0.5f, 0, 5},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.shape);
        int a = AlphaAt(p.sprite, p.u, p.v);
        EXPECT_GE(a, p.minAlpha);
        EXPECT_LE(a, p.maxAlpha);
    }
    // The circle's rim is anti-aliased: a band about one pixel wide of partly covered pixels.
    const Texture& circle = *SpriteFactory::Circle(1)->texture;
    int partial = 0;
    // Adds one for each texel that is neither empty nor fully covered.
    for (uint32_t p : circle.pixels()) partial += (p >> 24) > 0 && (p >> 24) < 255;
    // The length of the rim in texels, taking the diameter as the width less 2. A width of 102
    // gives about 314, so between 157 and 471 partly covered texels pass: a hard edge has too few
    // and a blurred one too many.
    float rim = kPi * static_cast<float>(circle.width() - 2);
    EXPECT_GT(partial, rim * 0.5f);
    EXPECT_LT(partial, rim * 1.5f);
}

TEST(SpriteFactory, VerticalGradientRunsFromBottomToTop) {
    SpriteRef g = SpriteFactory::VerticalGradient(Color::Hex(0x000000), Color::Hex(0xff8000, 0.5f), 4, 16);
    const Texture& t = *g->texture;
    // Row 0 is the top, so it holds the second colour. An alpha of 0.5 is 127.5 of 255 and is
    // stored rounded up as 0x80.
    EXPECT_EQ(t.At(0, 0), 0x80ff8000u);
    EXPECT_EQ(t.At(3, 15), 0xff000000u);
    EXPECT_FLOAT_EQ(g->size().y, 1);
}
