#pragma once
// The worm hole: holds a ball for a second and throws it out again in a random direction, away from
// the nearest edges of the field. The hole stands still while it holds a ball and drifts off in a
// random direction when the last one has left.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "obstacles/Obstacule.h"

namespace sv {

class WormHoleObstacle : public Obstacule {
  public:
    /// Seconds a ball stays in the hole.
    static constexpr float HOLD_TIME = 1.0f;
    /// World units from the hole's centre at which a ball is put out again.
    float radioWormHoleLaunch = 0.4f;

    void OnEnable() override;
    void OnDisable() override;
    void OnBallCollider(Ball* ball) override;
    /// End of a volley: the hole may move again and holds nothing any more (every ball has been
    /// gathered at the launcher).
    void ResetKinematic();

    /// The direction (unit vector) in which a hole at `holePosition` throws a ball, for an angle draw
    /// `u` in [0, 1]: any direction inside the central box, only back toward the centre beyond it.
    static eng::Vec2 LaunchDirection(eng::Vec2 holePosition, float u);
    /// Balls held now.
    int BallsInHole() const { return ballsInHole; }

  private:
    struct Hold {
        eng::Ref<Ball> ball;
        uint64_t id;
    };
    eng::Routine RandomLaunch(eng::Ref<Ball> ballRef);
    /// The way out for a ball and an angle draw `u`: the drawn direction, or the first clear one
    /// after it when the drawn exit is blocked.
    eng::Vec2 ExitDirection(Ball* ball, float u) const;
    /// No solid collider but the hole's own within `radius` of `spot`.
    bool ExitIsClear(eng::Vec2 spot, float radius) const;
    /// Puts a held ball out of the hole and sends it on its way.
    void PutOut(Ball* ball);
    /// Forgets a hold; false when it was already forgotten (by the end of a volley).
    bool EndHold(uint64_t id);

    int ballsInHole = 0;
    std::vector<Hold> holds;
    uint64_t nextHoldId = 0;
};

}  // namespace sv
