/*
 * Takes balls out of play by two routes that meet in OnHitBalls: collision callbacks for a ball
 * touching this object, and a sweep each physics step over the launcher's list for balls that
 * contact missed. The sweep moves such a ball to the floor before handing it on. The ball's
 * isthrow flag ties the routes together: whichever comes first clears it, and the other then
 * ignores the ball.
 */
#include "launcher/BallReturns.h"

#include <algorithm>

#include "core/Tags.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "launcher/Ball.h"
#include "launcher/BallLauncher.h"

namespace sv {
namespace {

/// World units a ball must travel to count as moving: far less than one frame of its flight.
constexpr float kStillReach = 0.001f;

}  // namespace

void BallReturns::OnCollisionEnter2D(const eng::Collision2D& collision) {
    OnBallContact(collision);
}

// Catches a ball whose isthrow turns true while it is already touching, when no new enter event
// comes.
void BallReturns::OnCollisionStay2D(const eng::Collision2D& collision) {
    OnBallContact(collision);
}

void BallReturns::OnBallContact(const eng::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(Tags::BALL)) return;
    OnHitBalls(collision.gameObject->GetComponent<Ball>());
}

void BallReturns::OnHitBalls(Ball* ball) {
    if (!ball || !ball->isthrow) return;
    // Cleared before anything else, so repeated contacts cannot count or explode the ball twice.
    ball->isthrow = false;
    // A super ball explodes where it is and skips the ReturnBalls call below.
    if (ball->IsSuperBall()) {
        ball->ExplodeRocket(ball->transform().position(), true);
        return;
    }
    if (launcher) launcher->ReturnBalls(ball);
    if (auto* rb = ball->Rb2D()) rb->SetVelocity({});
    ball->SetColliderEnabled(false);
}

void BallReturns::FixedUpdate() {
    if (!launcher) return;
    // By index: a catch may end the volley, and what that sets off may change the list.
    const std::vector<eng::Ref<Ball>>& balls = launcher->Balls();
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball* ball = balls[i].get();
        if (!ball) continue;
        if (!ball->isthrow || !ball->gameObject()->activeInHierarchy()) {
            // Forgets the old record, so the next flight starts its own still timer.
            still.erase(ball->instanceId());
        } else if (!playfield.Contains(ball->transform().position().xy())) {
            CatchOutside(ball);
        } else if (StandsStill(ball)) {
            const eng::Vec3 at = ball->transform().position();
            eng::LogWarning(eng::Format(
                "ball stuck in flight: {0} at ({1}, {2}) for {3} s, caught at the floor (game time {4})",
                ball->name(), at.x, at.y, stillSeconds, eng::Time::time()));
            CatchAtFloor(ball);
        }
    }
}

bool BallReturns::StandsStill(const Ball* ball) {
    const eng::Vec2 at = ball->transform().position().xy();
    const double now = eng::Time::time();
    auto [entry, fresh] = still.try_emplace(ball->instanceId(), Still{at, now});
    // Distance is measured from the stored point, not the last step, so slow drift adds up: at
    // 0.0004 a step, the third step passes 0.001 and restarts the timer.
    if (fresh || eng::Vec2::Distance(entry->second.at, at) > kStillReach) {
        entry->second = {at, now};
        return false;
    }
    if (now - entry->second.since < stillSeconds) return false;
    still.erase(entry);
    return true;
}

void BallReturns::CatchOutside(Ball* ball) {
    const eng::Vec3 at = ball->transform().position();
    eng::LogWarning(eng::Format("ball out of the field: {0} at ({1}, {2}), caught at the floor", ball->name(),
                                at.x, at.y));
    CatchAtFloor(ball);
}

void BallReturns::CatchAtFloor(Ball* ball) {
    // Put down on the floor below where it is, so that it can be the next launch point.
    const eng::Vec3 at = ball->transform().position();
    const auto* circle = dynamic_cast<const eng::CircleCollider2D*>(ball->BallCollider());
    const float radius = circle ? circle->radius() : 0;
    // Keeps the whole circle between the side walls: with radius 0.1 and the default field, x =
    // 3.4 becomes 2.9 and y becomes -3.6. The field must be at least two radii wide for the clamp
    // to be valid.
    const float x = std::clamp(at.x, playfield.x + radius, playfield.x + playfield.width - radius);
    ball->transform().SetPosition({x, playfield.y + radius, 0});
    OnHitBalls(ball);
}

}  // namespace sv
