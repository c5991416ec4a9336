#pragma once
// The obstacle destroyer: removes every obstacle on the board. Its button is usable only while
// there are obstacles, checked after every row push.
#include "powerups/PowerUpHandler.h"

namespace sv {

class DestroyObstaclePU : public PowerUpHandler {
  public:
    /// Seconds between the press and the obstacles' removal.
    static constexpr float CLEAR_DELAY = 0.1f;
    /// The hint of a press with no obstacle on the board.
    static constexpr const char* HINT_NO_OBSTACLES = "hint_no_obstacles";

    DestroyObstaclePU() { type = PowerUpType::ObstacleDestroy; }

    void Activate() override;
    void Reset() override {}
    /// After each row push: not interactable without obstacles on the board, otherwise as its uses say.
    void CheckObstacleInGame();

  protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Only while the board holds obstacles.
    bool CanActivate() const override;
    std::string RefusalHint() const override { return HINT_NO_OBSTACLES; }
};

}  // namespace sv
