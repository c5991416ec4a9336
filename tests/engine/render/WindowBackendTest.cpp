// The window backend on SDL's dummy video driver: a real window path that needs no display.
#include "engine/render/WindowBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

using namespace eng;

TEST(WindowBackend, OpensLetterboxedDrawsAndSavesWithoutADisplay) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    {
        WindowBackend window(RenderOptions{.headless = false, .width = 540, .height = 960, .title = "test"});
        if (!window.ok()) GTEST_SKIP() << "SDL has no dummy video driver here";
        // The dummy desktop is 1024 x 768: the window shrinks to fit it and stays 9:16.
        EXPECT_LE(Screen::height(), 960);
        EXPECT_NEAR(static_cast<float>(Screen::width()) / Screen::height(), 9.0f / 16.0f, 0.01f);
        EXPECT_TRUE(window.PumpEvents());

        RenderQueue q;
        q.AddSprite(Space::World, 0,
                    DrawSprite{.center = {0, 0}, .size = {1, 1}, .color = Color::Hex(0xff0000)});
        CameraView view{.background = Color::Hex(0x0b0b2a)};
        window.Present(q, view);
        std::string path = (std::filesystem::current_path() / "screenshots" / "window.png").string();
        EXPECT_TRUE(window.SaveScreenshot(path, q, view));
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    Screen::SetSize(540, 960);
}

// SDL's renderer rewrites finger events against its viewport as they arrive: after a frame has been
// drawn into the picture, a touch or a click must still land on the picture pixel under it.
TEST(WindowBackend, TouchesAndClicksLandUnderThePointerInWindowsOfAnyShape) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    struct Case {
        int width, height;
    };
    // Landscape (bars left and right), tall (bars or none above and below), square.
    for (const Case& c : {Case{1000, 600}, Case{320, 690}, Case{600, 600}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        WindowBackend window(
            RenderOptions{.headless = false, .width = c.width, .height = c.height, .title = "test"});
        if (!window.ok()) GTEST_SKIP() << "SDL has no dummy video driver here";
        RenderQueue q;
        window.Present(q, CameraView{});
        Input::Reset();
        const Letterbox& box = window.layout();
        for (Vec2 target : {Vec2{0.25f, 0.2f}, Vec2{0.8f, 0.9f}}) {
            // The picture point as a window point (window coordinates and output pixels may differ).
            const Vec2 pixel{target.x * static_cast<float>(box.width),
                             target.y * static_cast<float>(box.height)};
            const Vec2 at{(pixel.x + static_cast<float>(box.x)) * static_cast<float>(box.windowWidth) /
                              static_cast<float>(box.outputWidth),
                          (pixel.y + static_cast<float>(box.y)) * static_cast<float>(box.windowHeight) /
                              static_cast<float>(box.outputHeight)};
            SDL_Event e{};
            e.type = SDL_FINGERDOWN;
            e.tfinger.fingerId = 1;
            e.tfinger.x = at.x / static_cast<float>(box.windowWidth);
            e.tfinger.y = at.y / static_cast<float>(box.windowHeight);
            SDL_PushEvent(&e);
            e.type = SDL_FINGERUP;
            SDL_PushEvent(&e);
            SDL_Event m{};
            m.type = SDL_MOUSEBUTTONDOWN;
            m.button.button = SDL_BUTTON_LEFT;
            m.button.x = static_cast<int>(std::lround(at.x));
            m.button.y = static_cast<int>(std::lround(at.y));
            SDL_PushEvent(&m);
            m.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&m);
            EXPECT_TRUE(window.PumpEvents());
            std::vector<Vec2> presses;
            for (const PointerSample& s : Input::PointerSamples())
                if (s.phase == PointerPhase::Down) presses.push_back(s.screen);
            Input::EndFrame();
            ASSERT_EQ(presses.size(), 2u);
            for (Vec2 p : presses) {
                EXPECT_NEAR(p.x, pixel.x, 1.5f);
                EXPECT_NEAR(p.y, pixel.y, 1.5f);
            }
            window.Present(q, CameraView{});
        }
    }
    Input::Reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    Screen::SetSize(540, 960);
}
