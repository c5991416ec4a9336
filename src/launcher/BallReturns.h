#pragma once
// The bottom catcher: the floor of the field. A ball in flight that touches it is out of play and is
// counted back at the launcher; a ball found outside the field (through a wall, a glitch) is caught
// at the floor as if it had reached it, and so is one that has stood still in flight for
// stillSeconds, so a volley always ends.
#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "gameplay/IHitBalls.h"

namespace sv {

class BallLauncher;

class BallReturns : public eng::Component, public IHitBalls {
  public:
    /// The launcher the balls are counted back at.
    eng::Ref<BallLauncher> launcher;
    /// World rectangle a ball in flight must stay in; its bottom is the floor.
    eng::Rect playfield{-3, -3.7f, 6, 8.3f};
    /// Game seconds a ball in flight may stand still before it is caught at the floor.
    double stillSeconds = 2;

    void OnHitBalls(Ball* ball) override;

    /// Catches the launcher's balls in flight that have left the field or stand still.
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

  private:
    void OnBallContact(const eng::Collision2D& collision);
    void CatchOutside(Ball* ball);
    /// True when the ball has stood still in flight for stillSeconds.
    bool StandsStill(const Ball* ball);
    /// Puts the ball down on the floor below where it is and counts it back.
    void CatchAtFloor(Ball* ball);

    struct Still {
        eng::Vec2 at;
        double since = 0;
    };
    /// By ball: where each ball in flight last moved to, and when.
    std::unordered_map<uint64_t, Still> still;
};

}  // namespace sv
