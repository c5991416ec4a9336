#pragma once
// What a ball can hit and act on: blocks, bonus stars and the bottom catcher.

namespace sv {

class Ball;

class IHitBalls {
  public:
    virtual ~IHitBalls() = default;
    virtual void OnHitBalls(Ball* ball) = 0;
};

}  // namespace sv
