#pragma once
// The super ball: the next volley starts with the scene's explosive ball, which takes the place of
// one of the launcher's balls (the reserve ball) for that volley. Its explosion, a row push or the
// end of a level puts the reserve ball back and parks the super ball off-screen.
#include "engine/core/Math.h"
#include "powerups/PowerUpHandler.h"

namespace sv {

class Ball;
class BallLauncher;

class ExplosiveBallPU : public PowerUpHandler {
  public:
    /// Blocks the super ball's explosion destroys in each of the four grid directions.
    int countAdjacentBlocks = 1;
    /// The one super-ball object of the scene, kept off-screen and inactive when not in use.
    eng::Ref<Ball> rocketBall;

    ExplosiveBallPU() { type = PowerUpType::SuperBall; }

    Ball* ReserveBall() const { return reserveBall.get(); }
    eng::Vec3 OffScreenPosition() const { return offScreenPosition; }

    void Activate() override;
    void Reset() override;

  protected:
    void OnAwake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Only when the launcher holds an ordinary ball and the super ball is not in its list yet.
    bool CanActivate() const override;

  private:
    static BallLauncher* Launcher();
    /// The first ball of the launcher's list that is not the super ball, or null.
    static Ball* FirstOrdinaryBall(const BallLauncher& launcher);

    eng::Ref<Ball> reserveBall;
    eng::Vec3 offScreenPosition{};
};

}  // namespace sv
