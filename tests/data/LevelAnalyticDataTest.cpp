/*
 * Checks that the elapsed seconds of a level's analytics record are rounded to a whole number,
 * also in its coloured text.
 */
#include "data/LevelAnalyticData.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(LevelAnalyticData, SecondsAreRoundedAndShownInTheTextForm) {
    sv::LevelAnalyticData data;
    data.gameMode = sv::GameMode::Endless;
    data.type = sv::TypeConstelation::Tauro;
    data.lvlCount = 2;
    data.balls = 7;
    data.lvlTurn = 5;
    data.start = sv::LevelAnalyticData::Clock::time_point{} + 100s;
    // Halves go to the even neighbour: 12.5 s gives 12 while 13.5 s gives 14, so rounding halves
    // up would fail the third pair.
    for (auto [elapsed, seconds] :
         {std::pair{12400ms, 12.0}, {12600ms, 13.0}, {12500ms, 12.0}, {13500ms, 14.0}}) {
        data.end = data.start + elapsed;
        EXPECT_EQ(data.GetTimeSecond(), seconds) << elapsed.count() << " ms";
    }
    data.end = data.start + 61s;
    EXPECT_EQ(
        data.ToString(),
        "<color=#0EFF92>Mode: Endless, Type: Tauro, lvlCount: 2,balls: 7,lvlTurn: 5,seconds: 61</color>");
}

}  // namespace
