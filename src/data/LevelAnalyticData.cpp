/*
 * Turns the record of a played level into its duration and a line of marked-up text.
 */
#include "data/LevelAnalyticData.h"

#include <cmath>

#include "engine/core/Format.h"

namespace sv {
namespace {

// Any mode other than Endless is written as "Normal".
const char* GameModeName(GameMode mode) {
    return mode == GameMode::Endless ? "Endless" : "Normal";
}

}  // namespace

double LevelAnalyticData::GetTimeSecond() const {
    // 2.5 seconds gives 2 and 3.5 gives 4 under the default rounding mode.
    return std::nearbyint(std::chrono::duration<double>(end - start).count());
}

std::string LevelAnalyticData::ToString() const {
    return eng::Format("<color=#0EFF92>Mode: {0}, Type: {1}, lvlCount: {2}", GameModeName(gameMode),
                       TypeConstelationName(type), lvlCount) +
           eng::Format(",balls: {0},lvlTurn: {1},seconds: {2}</color>", balls, lvlTurn, GetTimeSecond());
}

}  // namespace sv
