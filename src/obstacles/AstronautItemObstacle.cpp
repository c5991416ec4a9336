/*
 * Credits the power-up uses to the inventory on unlocking, then shows the gain with the same
 * number.
 */
#include "obstacles/AstronautItemObstacle.h"

#include "powerups/PowerUpManager.h"

namespace sv {

void AstronautItemObstacle::OnUnlock() {
    if (PowerUpManager* inventory = PowerUpManager::Instance())
        inventory->IncrementPowerUpsValue(powerUpGain, valuePlusPowerUp);
    ActiveShowPowerUpAnim(valuePlusPowerUp);
}

}  // namespace sv
