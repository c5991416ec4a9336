/*
 * Checks how a camera size is chosen from a table of aspect ratios. The tests sort the table with
 * OrderLargestFirst before ChooseSize reads it, then sweep the default table over portrait
 * aspects.
 */
#include "core/CameraAspectRatioDynamic.h"

#include <gtest/gtest.h>

namespace {

using sv::CameraAspectRatioDynamic;
using sv::RatioPerSize;

TEST(CameraAspectRatioDynamic, NearestRatioGivesTheSize) {
    std::vector<RatioPerSize> table{{0.5f, 6.0f}, {0.56f, 5.4f}};
    CameraAspectRatioDynamic::OrderLargestFirst(table);
    // 0.54 is 0.02 away from 0.56 but 0.04 from 0.5, so 5.4 wins.
    EXPECT_EQ(CameraAspectRatioDynamic::ChooseSize(table, 0.54f, 5.0f), 5.4f);

    std::vector<RatioPerSize> halves{{0.5f, 6.0f}, {0.75f, 5.0f}};
    CameraAspectRatioDynamic::OrderLargestFirst(halves);
    // 0.5, 0.625 and 0.75 are exact in binary, so both distances are exactly 0.125.
    EXPECT_EQ(CameraAspectRatioDynamic::ChooseSize(halves, 0.625f, 1.0f), 5.0f)
        << "a tie goes to the larger ratio";

    EXPECT_EQ(CameraAspectRatioDynamic::ChooseSize({}, 0.5f, 4.2f), 4.2f) << "an empty table leaves the size";
}

TEST(CameraAspectRatioDynamic, DefaultTableKeepsTheWallsOnEveryPortraitScreen) {
    std::vector<RatioPerSize> table = CameraAspectRatioDynamic::DefaultRatios();
    CameraAspectRatioDynamic::OrderLargestFirst(table);
    const float narrowest = 9.0f / 21.0f, widest = 3.0f / 4.0f;
    for (int i = 0; i <= 2000; ++i) {
        const float aspect = narrowest + (widest - narrowest) * static_cast<float>(i) / 2000.0f;
        const float size = CameraAspectRatioDynamic::ChooseSize(table, aspect, 1.0f);
        // Size times aspect is the visible half width: at 9:21 the size must reach about 7.12.
        EXPECT_GE(size * aspect, 3.05f) << "walls at x = +-3.0 leave the screen at aspect " << aspect;
        EXPECT_GE(size, 5.4f) << "the top wall and HUD leave the screen at aspect " << aspect;
    }
}

}  // namespace
