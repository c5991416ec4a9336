#pragma once
// The bottom catcher: the floor of the field. A ball in flight that touches it is out of play and is
// counted back at the launcher; a ball found outside the field (through a wall, a glitch) is caught
// at the floor as if it had reached it, so a volley always ends.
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

    void OnHitBalls(Ball* ball) override;

    /// Catches the launcher's balls in flight that have left the field.
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

  private:
    void OnBallContact(const eng::Collision2D& collision);
    void CatchOutside(Ball* ball);
};

}  // namespace sv
