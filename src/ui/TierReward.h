#pragma once
// What a star tier mark grants; each value but None is the power-up of the same number.
#include "powerups/PowerUpType.h"

namespace sv {

enum class TierReward : int {
    None = 0,
    PU_SuperBall = 1,
    PU_RowDestroy = 2,
    PU_ObstacleDestroy = 3,
    PU_AddBalls = 4,
};

/// The power-up a reward grants; Unknown for None.
inline PowerUpType ToPowerUpType(TierReward reward) {
    return static_cast<PowerUpType>(static_cast<int>(reward));
}

}  // namespace sv
