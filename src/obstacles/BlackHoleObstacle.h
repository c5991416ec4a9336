#pragma once
// The black hole: swallows a ball and sends it straight back to the launcher; a super ball explodes
// in it instead. It widens while it swallows and narrows again 0.2 s after the last ball.
#include "engine/time/Routine.h"
#include "obstacles/Obstacule.h"

namespace eng {
class Animator;
}

namespace sv {

class BlackHoleObstacle : public Obstacule {
  public:
    static constexpr const char* TG_WIDE = "triggerWide";
    static constexpr const char* TG_REDUCE = "triggerReduce";
    /// Seconds a swallowed ball keeps the hole wide.
    static constexpr float SWALLOW_TIME = 0.2f;

    void OnEnable() override;
    void OnDisable() override;
    void OnBallCollider(Ball* ball) override;

    /// Found once, on first use: the object's animator.
    eng::Animator* Anim();
    /// Balls swallowed in the last SWALLOW_TIME seconds.
    int BallsInHole() const { return ballsInHole; }

  private:
    eng::Routine WaitBlackHole();

    eng::Ref<eng::Animator> anim;
    int ballsInHole = 0;
};

}  // namespace sv
