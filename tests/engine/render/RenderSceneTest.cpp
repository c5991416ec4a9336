// Draws a scene with every procedural shape, a line, a trail, a particle burst and text with the
// software renderer, saves it as a PNG beside the tests and checks what a player would see.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderers.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

// The pixel checks below compare against this value written out again as 0x0b0b2a, so change them
// together.
constexpr Color kSky = Color::Hex(0x0b0b2a);
constexpr Color kRed = Color::Hex(0xff2020);

// Returns the renderer so that a caller can still set a size, scale or rotation on it. The free
// CreateGameObject is given no world, so the callers make their World before they come here.
SpriteRenderer* AddSprite(const char* name, SpriteRef sprite, Vec2 at, Color color, int order = 0) {
    GameObject* go = CreateGameObject(name);
    go->transform().SetPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->color = color;
    r->sortingOrder = order;
    return r;
}

// Sorting order 10 puts the text above the shapes of the showcase, which use orders from -10 to 0.
void AddNumber(const char* name, const std::string& text, Vec2 at, float size) {
    GameObject* go = CreateGameObject(name);
    go->transform().SetPosition(at);
    auto* t = go->AddComponent<TextMesh>();
    t->text = text;
    t->characterSize = size;
    t->sortingOrder = 10;
}

// The world is declared before the render pointer because that pointer's initializer already uses
// it. The system is moved into the world, which owns it, so the raw pointer must not be used once
// the world is gone. The offscreen option is what lets offscreen() cast the backend and read back
// pixels.
struct SceneFixture : ::testing::Test {
    World world;
    RenderSystem* render = world.AddSystem(std::make_unique<RenderSystem>(RenderOptions{.offscreen = true}));
    Camera* camera = nullptr;

    void SetUp() override {
        // The fixed seed is set before any object exists, so whatever draws from Random repeats
        // from run to run.
        Random::InitState(7);
        GameObject* cam = world.CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = kSky;
    }
    // A cast to a reference throws std::bad_cast if the backend is of another type, so a wrong
    // setup fails at once instead of reading bad pixels.
    OffscreenBackend& offscreen() { return dynamic_cast<OffscreenBackend&>(render->backend()); }
    // Goes through the same camera as the drawing, so a check can name a place in the scene
    // instead of a pixel. The screen position is cut down to whole pixels, so aim at the inside of
    // a shape and not at its edge.
    uint32_t PixelAtWorld(Vec2 p) {
        Vec2 s = camera->WorldToScreenPoint(p);
        return offscreen().PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Picks one byte of an ARGB value: shift 16 is red, 8 is green and 0 is blue. For 0xffff2020,
    // shift 16 gives 255 and shift 8 gives 32.
    static int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xff); }
};

// Runs as the build callback of the screenshot test. The numbers and the caption share one sorting
// order, so the order in which they are added here is the order the test expects in the recorded
// text list.
void BuildShowcase() {
    // A sky panel across the bottom, so the rest shows the camera's clear colour.
    auto* sky = AddSprite("Sky", SpriteFactory::VerticalGradient(Color::Hex(0x1a0f4a), Color::Hex(0x3a2a8a)),
                          {0, -3.9f}, Color::White(), -10);
    // Centred at y -3.9 and 2.2 high, the panel covers y from -5.0 to -2.8, which puts the caption
    // at -4.3 on top of it.
    sky->size = {5.8f, 2.2f};

    // The glow shares the block's centre and takes order -1, so it shows only around the block,
    // which is drawn over it at order 0.
    AddSprite("BlockGlow", SpriteFactory::Glow(1.4f), {-1.6f, 3.2f}, Color::Hex(0x40a0ff, 0.8f), -1);
    AddSprite("Block", SpriteFactory::RoundedRect(0.9f, 0.9f, 0.18f), {-1.6f, 3.2f}, Color::Hex(0x3080ff));
    AddNumber("BlockNumber", "128", {-1.6f, 3.2f}, 0.36f);

    AddSprite("Ball", SpriteFactory::Circle(0.9f), {0, 3.2f}, kRed);

    AddSprite("StarGlow", SpriteFactory::Glow(1.6f), {1.6f, 3.2f}, Color::Hex(0xffd040, 0.8f), -1);
    AddSprite("Star", SpriteFactory::Star(1.0f), {1.6f, 3.2f}, Color::Hex(0xffd040));

    AddSprite("Triangle", SpriteFactory::Triangle(0.9f, 0.8f), {-1.6f, 1.7f}, Color::Hex(0x30e070));
    // Placed 0.15 below the triangle's centre, where the shape is wider and leaves more room for
    // the digit.
    AddNumber("TriangleNumber", "7", {-1.6f, 1.55f}, 0.3f);
    AddSprite("RightTriangle", SpriteFactory::RightTriangle(0.9f, 0.9f), {0, 1.7f}, Color::Hex(0xff9030));
    AddSprite("Ring", SpriteFactory::Ring(1.0f, 0.08f), {1.6f, 1.7f}, Color::Hex(0x40f0ff));

    auto* white = AddSprite("Square", SpriteFactory::White(), {-1.6f, 0.3f}, Color::White());
    // The white sprite measures 1 x 1 units, so the scale is also the final size: a square of 0.7
    // units.
    white->transform().SetLocalScale({0.7f, 0.7f, 1});
    white->transform().SetRotation(30);
    AddSprite("Tilted", SpriteFactory::RoundedRect(1.2f, 0.5f, 0.12f), {0.8f, 0.3f}, Color::Hex(0xe040ff))
        ->transform()
        .SetRotation(-20);

    GameObject* lineGo = CreateGameObject("Line");
    auto* line = lineGo->AddComponent<LineRenderer>();
    // The line runs through these points in order, narrowing from 0.12 to 0.04 and fading from
    // opaque white to a cyan with alpha 0.6.
    line->positions = {{-2.4f, -1.0f}, {-0.8f, -0.4f}, {0.8f, -1.4f}, {2.4f, -0.6f}};
    line->startWidth = 0.12f;
    line->endWidth = 0.04f;
    line->SetColors(Color::Hex(0xffffff), Color::Hex(0x40f0ff, 0.6f));

    GameObject* fx = CreateGameObject("Burst");
    fx->transform().SetPosition({0, -2.4f});
    auto* particles = fx->AddComponent<ParticleSystem>();
    // The burst is set up inside the build callback, before the first frame runs, so the particles
    // start with these values.
    particles->burstCount = 40;
    // The test saves its picture after about 0.2 seconds, roughly an eighth of this lifetime, so
    // the particles are still large and bright. A much shorter lifetime could leave none to see.
    particles->main.startLifetime = 1.5f;
    particles->main.startColor = Color::Hex(0xffe080);
    particles->main.startSizeMin = 0.08f;
    particles->main.startSizeMax = 0.16f;
    particles->sizeOverLifetimeEnd = 0.3f;
    particles->colorOverLifetime = Gradient{{{0, Color::White()}, {1, Color::White().WithAlpha(0.2f)}}};
    particles->main.playOnAwake = true;

    AddNumber("Caption", "Starvolley 2048", {0, -4.3f}, 0.4f);
}

}  // namespace

TEST_F(SceneFixture, ScreenshotShowsEveryShapeLineParticlesAndText) {
    world.Build([](World&) { BuildShowcase(); });
    // The position is in screen pixels, not world units. The text is centred on (270, 40), which
    // is why the scan further down covers x from 150 to 390 and y from 25 to 55.
    render->SetOverlayDrawer([](RenderQueue& q) {
        DrawText t;
        t.text = "BEST 1234";
        t.position = {270, 40};
        t.size = 40;
        t.color = Color::White();
        t.bold = true;
        q.AddText(Space::Screen, 100, t, "Hud");
    });
    // Twelve steps of 1/60 second make 0.2 seconds, enough for the burst to move away from its
    // starting point.
    for (int i = 0; i < 12; ++i) world.Frame(1.0f / 60.0f);

    std::string path = (std::filesystem::current_path() / "screenshots" / "render_scene.png").string();
    // Without removing a picture left by an earlier run, the existence check below could pass
    // although nothing was written. A file that isn't there is no error.
    std::filesystem::remove(path);
    ASSERT_TRUE(render->SaveScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));

    // The centre of the red circle is red; an empty corner is the clear colour.
    uint32_t ball = PixelAtWorld({0, 3.2f});
    // The ball's colour is 0xff2020, so red should be near 255 and green near 32. The limits leave
    // some room for blending.
    EXPECT_GT(Channel(ball, 16), 240);
    EXPECT_LT(Channel(ball, 8), 50);
    // The alpha byte is masked off below, so only the colour has to match the background.
    uint32_t corner = offscreen().PixelAt(5, 120);
    EXPECT_EQ(corner & 0xffffff, 0x0b0b2au);
    // The number on the block is white on blue: its middle row holds bright white pixels.
    Vec2 number = camera->WorldToScreenPoint(Vec3{-1.6f, 3.2f});
    // The window is 50 x 16 pixels around the number. The block's own blue is already 255, so the
    // blue test alone would count the whole block; its red is only 48, and the red test is what
    // singles out the white digits.
    int white = 0;
    for (int x = static_cast<int>(number.x) - 25; x < static_cast<int>(number.x) + 25; ++x)
        for (int y = static_cast<int>(number.y) - 8; y < static_cast<int>(number.y) + 8; ++y)
            if (Channel(offscreen().PixelAt(x, y), 0) > 230 && Channel(offscreen().PixelAt(x, y), 16) > 230)
                ++white;
    EXPECT_GT(white, 20);
    // The overlay text is drawn over the clear colour at the top.
    int lit = 0;
    // Any pixel that differs from the background counts, soft glyph edges included. The window
    // holds 240 x 30 = 7200 pixels, and more than 200 of them must be lit.
    for (int x = 150; x < 390; ++x)
        for (int y = 25; y < 55; ++y)
            if ((offscreen().PixelAt(x, y) & 0xffffff) != 0x0b0b2au) ++lit;
    EXPECT_GT(lit, 200);
    // The world's texts come first, in the order they were added because their sorting orders are
    // equal, and the overlay's text comes last.
    EXPECT_EQ(render->lastFrame().Texts(),
              (std::vector<std::string>{"128", "7", "Starvolley 2048", "BEST 1234"}));
}

// With no offscreen option the system is headless, and the picture is produced from the last frame
// when SaveScreenshot asks for it. The test reads the PNG back, so it covers the file as well as
// the drawing.
TEST(HeadlessScreenshot, DrawsTheLastFrameOnDemand) {
    World world;
    auto* render = world.AddSystem(std::make_unique<RenderSystem>(RenderOptions{.width = 90, .height = 160}));
    ASSERT_TRUE(render->isHeadless());
    world.CreateGameObject("cam")->AddComponent<Camera>()->backgroundColor = Color::Hex(0x000040);
    AddSprite("Ball", SpriteFactory::Circle(2), {0, 0}, kRed);
    world.Frame(1.0f / 60.0f);
    std::string path = (std::filesystem::current_path() / "screenshots" / "headless.png").string();
    ASSERT_TRUE(render->SaveScreenshot(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    // The loaded surface may have another pixel layout, so it is converted before its pixels are
    // read as 32-bit ARGB.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    auto at = [&](int x, int y) {
        // The pitch counts bytes per row, so dividing by 4 gives pixels. With a pitch of 360, the
        // point (45, 80) is element 80 * 360 / 4 + 45 = 7245.
        return static_cast<uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xffffff;
    };
    // The middle of the 90 x 160 picture lies well inside the ball and (2, 2) well outside it, so
    // both colours can be compared exactly.
    EXPECT_EQ(at(45, 80), 0xff2020u);
    EXPECT_EQ(at(2, 2), 0x000040u);
    // The conversion made a separate surface, so both have to be freed.
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
}
