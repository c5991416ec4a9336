/*
 * Runs AddBalls if a power-up manager exists, then plays the reward animation; permanentBallsAdd
 * feeds only the label.
 */
#include "obstacles/PermanentBallItemObstacle.h"

#include "powerups/PowerUpManager.h"

namespace sv {

void PermanentBallItemObstacle::OnUnlock() {
    if (PowerUpManager* inventory = PowerUpManager::Instance())
        inventory->ActivePowerUp(PowerUpType::AddBalls);
    ActiveShowPowerUpAnim(permanentBallsAdd);
}

}  // namespace sv
