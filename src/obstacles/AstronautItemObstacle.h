#pragma once
// An astronaut container: opened, it adds uses of one power-up to the player's inventory.
#include "obstacles/PowerUpItemContainerObstacle.h"
#include "powerups/PowerUpType.h"

namespace sv {

class AstronautItemObstacle : public PowerUpItemContainerObstacle {
  public:
    /// The power-up whose uses the astronaut brings.
    PowerUpType powerUpGain = PowerUpType::SuperBall;
    /// Uses added.
    int valuePlusPowerUp = 2;

    void OnUnlock() override;

    PowerUpType PowerUpGain() const { return powerUpGain; }
    int ValuePlusPowerUp() const { return valuePlusPowerUp; }
};

}  // namespace sv
