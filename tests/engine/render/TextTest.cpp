// Text: measuring DejaVu Sans, a missing font, and the cache of rendered strings.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/FontSet.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextCache.h"

using namespace eng;

namespace {
/// A software renderer on a small surface, with its painter.
struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<SdlPainter> painter;
    explicit Canvas(const FontSet& fonts) : painter(std::make_unique<SdlPainter>(renderer, fonts)) {}
    ~Canvas() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    int LitPixels() const {
        int lit = 0;
        auto* px = static_cast<const uint32_t*>(surface->pixels);
        for (int i = 0; i < surface->w * surface->h; ++i) lit += (px[i] & 0xffffff) != 0;
        return lit;
    }
    void Draw(const std::vector<std::string>& texts, float size = 20) {
        RenderQueue q;
        for (const std::string& t : texts)
            q.AddText(Space::Screen, 0,
                      DrawText{.text = t, .position = {100, 50}, .size = size, .color = Color::White()});
        painter->Draw(q, CameraView{}, 200, 100);
        SDL_RenderPresent(renderer);
    }
};
}  // namespace

TEST(Text, WidthsComeFromDejaVuAndScaleWithSize) {
    FontSet fonts;
    ASSERT_TRUE(fonts.loaded(false));
    ASSERT_TRUE(fonts.loaded(true));
    float one = fonts.Width("0", 100, false);
    EXPECT_NEAR(one, 100 * 0.636f / 1.164f, 3);  // DejaVu's digits are 0.636 em wide
    EXPECT_NEAR(fonts.Width("0000", 100, false), 4 * one, 2);
    EXPECT_NEAR(fonts.Width("0000", 50, false), 2 * one, 1);
    EXPECT_GT(fonts.Width("Score", 40, true), fonts.Width("Score", 40, false));
    EXPECT_EQ(fonts.Width("", 40, false), 0);
}

TEST(Text, MissingFontIsNamedWithItsPackageAndDrawsNothing) {
    logcapture::Clear();
    FontSet fonts("/nonexistent/DejaVuSans.ttf", "/nonexistent/DejaVuSans-Bold.ttf");
    EXPECT_TRUE(logcapture::Contains("/nonexistent/DejaVuSans.ttf", LogLevel::Error));
    EXPECT_TRUE(logcapture::Contains("fonts-dejavu-core", LogLevel::Error));
    EXPECT_FALSE(fonts.loaded(false));
    EXPECT_GT(fonts.Width("128", 30, true), 30);  // layout still gets a sensible estimate
    Canvas canvas(fonts);
    canvas.Draw({"128"});
    EXPECT_EQ(canvas.LitPixels(), 0);
}

TEST(Text, RenderedStringsAreCachedAndTheCacheStaysBounded) {
    FontSet fonts;
    Canvas canvas(fonts);
    std::vector<std::string> numbers;
    for (int i = 1; i <= 200; ++i) numbers.push_back(std::to_string(i));
    canvas.Draw(numbers);
    const TextCache& cache = canvas.painter->textCache();
    EXPECT_EQ(cache.renders(), 200u);
    EXPECT_GT(canvas.LitPixels(), 50);
    canvas.Draw(numbers);
    EXPECT_EQ(cache.renders(), 200u);  // the second frame renders nothing again

    std::vector<std::string> many;
    for (int i = 0; i < 1000; ++i) many.push_back(eng::Format("n{0}", i));
    canvas.Draw(many);
    EXPECT_EQ(cache.size(), cache.capacity());
}

TEST(Text, BigRenderingsStayWithinThePixelBudget) {
    // Texts at ever new sizes (a long session of growing scores and titles) used to keep every
    // rendering up to the count limit, however big.
    FontSet fonts;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        TextCache cache(renderer, fonts);
        for (int size = 20; size < 220; ++size) cache.Get("Excellent!", size, true);
        EXPECT_LE(cache.pixels(), cache.pixelBudget());
        EXPECT_LT(cache.size(), 200u);
        ASSERT_NE(cache.Get("Excellent!", 219, true), nullptr);  // the newest stays
        EXPECT_EQ(cache.renders(), 200u);
        // A single rendering bigger than the budget is still drawn.
        TextCache tiny(renderer, fonts, 512, 10);
        EXPECT_NE(tiny.Get("Excellent!", 60, true), nullptr);
        EXPECT_EQ(tiny.size(), 1u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(Text, GrowingTextReusesAFewRenderings) {
    FontSet fonts;
    Canvas canvas(fonts);
    for (float size = 30; size < 60; size += 0.25f) canvas.Draw({"COMBO"}, size);
    EXPECT_LT(canvas.painter->textCache().renders(), 25u);
}
