/*
 * Checks how the camera's orthographic size is picked from a table of aspect ratios, first through
 * the static functions and then in a running scene. The table has to go through OrderLargestFirst
 * before ChooseSize reads it. The scene test changes the static screen size between frames and
 * reads the result from the camera.
 */
#include "core/CameraAspectRatioDynamic.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace {

using sv::CameraAspectRatioDynamic;
using sv::RatioPerSize;

// 0.54 is 0.02 from 0.56 and 0.04 from 0.5, so the size 5.4 wins.
TEST(CameraAspectRatioDynamic, NearestRatioGivesTheSize) {
    std::vector<RatioPerSize> table{{0.5f, 6.0f}, {0.56f, 5.4f}};
    CameraAspectRatioDynamic::OrderLargestFirst(table);
    EXPECT_EQ(CameraAspectRatioDynamic::ChooseSize(table, 0.54f, 5.0f), 5.4f);

    // These ratios are exact in binary, so 0.625 lies truly halfway and the tie is real.
    std::vector<RatioPerSize> halves{{0.5f, 6.0f}, {0.75f, 5.0f}};
    CameraAspectRatioDynamic::OrderLargestFirst(halves);
    EXPECT_EQ(CameraAspectRatioDynamic::ChooseSize(halves, 0.625f, 1.0f), 5.0f)
        << "a tie goes to the larger ratio";

    EXPECT_EQ(CameraAspectRatioDynamic::ChooseSize({}, 0.5f, 4.2f), 4.2f) << "an empty table leaves the size";
}

TEST(CameraAspectRatioDynamic, DefaultTableKeepsTheWallsOnEveryPortraitScreen) {
    std::vector<RatioPerSize> table = CameraAspectRatioDynamic::DefaultRatios();
    CameraAspectRatioDynamic::OrderLargestFirst(table);
    const float narrowest = 9.0f / 21.0f, widest = 3.0f / 4.0f;
    // Samples 2001 aspects, both ends included. Size times aspect is half the visible width, which
    // must reach past the walls.
    for (int i = 0; i <= 2000; ++i) {
        const float aspect = narrowest + (widest - narrowest) * static_cast<float>(i) / 2000.0f;
        const float size = CameraAspectRatioDynamic::ChooseSize(table, aspect, 1.0f);
        EXPECT_GE(size * aspect, 3.05f) << "walls at x = +-3.0 leave the screen at aspect " << aspect;
        EXPECT_GE(size, 5.4f) << "the top wall and HUD leave the screen at aspect " << aspect;
    }
}

}  // namespace

namespace {

// In a scene: the watch of the first seconds, and a later change of the screen's shape (a window
// resized, a phone's browser bars) sizing the camera again so that the walls stay on the screen.
TEST(CameraAspectRatioDynamic, SizesAtStartAndWheneverTheScreenChangesShape) {
    // 540 / 960 is an aspect of 0.5625.
    eng::Screen::SetSize(540, 960);
    eng::World world;
    auto* camera = world.CreateGameObject("Main Camera")->AddComponent<eng::Camera>();
    // camRef is set before the first frame runs.
    camera->gameObject()->AddComponent<CameraAspectRatioDynamic>()->camRef = camera;
    world.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.68f);
    auto run = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) world.Frame(1.0f / 60);
    };
    run(1);
    // A narrower screen, 390 / 844 or about 0.462, needs a larger size for the same width.
    eng::Screen::SetSize(390, 844);  // within the first seconds
    run(0.1f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.9225f);
    run(3);
    eng::Screen::SetSize(412, 915);  // long after
    run(0.1f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.1f);
    EXPECT_GE(camera->orthographicSize * camera->aspect(), 3.05f) << "the walls at x = +-3 are on the screen";
    // The screen size is static and would outlast this World.
    eng::Screen::SetSize(540, 960);
}

}  // namespace
