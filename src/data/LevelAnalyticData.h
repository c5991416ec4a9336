#pragma once
// What an analytics report would tell about one level played. Not saved.
#include <chrono>
#include <string>

#include "data/GameMode.h"
#include "data/TypeConstelation.h"

namespace sv {

struct LevelAnalyticData {
    using Clock = std::chrono::system_clock;

    GameMode gameMode = GameMode::Normal;
    TypeConstelation type = TypeConstelation::NINGUNO;
    unsigned lvlCount = 0;  ///< levels played in the run
    unsigned balls = 0;     ///< balls in the volley
    unsigned lvlTurn = 0;   ///< turns played in the level
    Clock::time_point start{};
    Clock::time_point end{};

    /// Whole seconds from start to end, rounded half to even.
    double GetTimeSecond() const;
    /// "<color=#0EFF92>Mode: Normal, Type: Tauro, lvlCount: 1,balls: 3,lvlTurn: 4,seconds: 12</color>"
    std::string ToString() const;
};

}  // namespace sv
