#pragma once
// Extra balls: five more balls in the launcher until the level is completed. Uses can be stacked
// before one volley; a permanent-ball container grants the same effect for free.
#include "powerups/PowerUpHandler.h"

namespace sv {

class MoreBallsPU : public PowerUpHandler {
  public:
    /// Balls added per use.
    static constexpr int PLUS_BALLS_ADD = 5;

    /// Camera shake of the effect: strength, noise cycles per second, fade-in and fade-out seconds.
    float magnitud = 1.2f;
    float roughness = 6;
    float fadeIn = 0.05f;
    float fadeOut = 0.25f;

    MoreBallsPU() { type = PowerUpType::AddBalls; }

    int ExtraBallsCreated() const { return extraBallsCreated; }

    void Activate() override;
    /// The balls this power-up added in the level leave the launcher.
    void Reset() override;
    /// The delayed half of the effect: the balls are created.
    void ActiveMoreBallsDelay();

  protected:
    /// Only with a launcher to add the balls to.
    bool CanActivate() const override;

  private:
    int extraBallsCreated = 0;
};

}  // namespace sv
