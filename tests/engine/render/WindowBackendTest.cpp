// The window backend on SDL's dummy video driver: a real window path that needs no display.
#include "engine/render/WindowBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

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
