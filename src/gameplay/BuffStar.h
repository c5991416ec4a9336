#pragma once
// The bonus star of a freed star: a ball passing through it is buffed (double damage) and, when it
// was not buffed yet, a floating "x2" shows.
#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "gameplay/IHitBalls.h"

namespace sv {

class BuffStar : public eng::Component, public IHitBalls {
  public:
    /// A ball entered the bonus star's area.
    eng::CallbackList<Ball*> OnBallEnter = eng::CallbackList<Ball*>::WithNoOp();
    /// The bubble shown around a freed star.
    eng::Ref<eng::GameObject> burbuja;

    void OnHitBalls(Ball* ball) override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

  private:
    eng::Ref<Ball> ballBuff;
};

}  // namespace sv
