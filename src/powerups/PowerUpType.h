#pragma once
// The four power-ups, stored by number in the save file and in level and tier rewards.
#include <string>

namespace sv {

enum class PowerUpType : int {
    Unknown = 0,
    SuperBall = 1,
    RowDestroy = 2,
    ObstacleDestroy = 3,
    AddBalls = 4,
};

/// The enumeration name ("RowDestroy"); "Unknown" for anything else.
std::string ToString(PowerUpType type);

}  // namespace sv
