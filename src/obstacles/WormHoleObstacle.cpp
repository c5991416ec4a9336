#include "obstacles/WormHoleObstacle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Events.h"
#include "core/Tags.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "launcher/Ball.h"

namespace sv {
namespace {

// The central box of the field, inside which a ball may be thrown in any direction.
constexpr float kSideX = 2.0f;
constexpr float kLowY = -1.5f;
constexpr float kHighY = 3.0f;
/// Above this a ball is thrown downward (a little below kHighY, so the top rows are never aimed at).
constexpr float kFlipY = 2.8f;
/// Exits tried for one throw, the drawn one first.
constexpr int kExitTries = 32;
/// The exit must be clear of solid colliders by this much of the ball's radius around it.
constexpr float kExitClearance = 1.5f;

}  // namespace

void WormHoleObstacle::OnEnable() {
    Events::TurnEnd.Add(this, &WormHoleObstacle::ResetKinematic);
}

void WormHoleObstacle::OnDisable() {
    Events::TurnEnd.Remove(this, &WormHoleObstacle::ResetKinematic);
    // Cleared while holding balls: the holding routines stop with the object, so the balls are put
    // out now instead of staying stuck in a hole that is gone. Not while the scene is torn down.
    if (gameObject()->IsAlive())
        for (Hold& hold : holds)
            if (Ball* ball = hold.ball.get(); ball && ball->IsAlive() && ball->isInWormHole) PutOut(ball);
    holds.clear();
    ballsInHole = 0;
    if (eng::Rigidbody2D* body = Rb2D()) body->SetBodyType(eng::RigidbodyType2D::Dynamic);
}

void WormHoleObstacle::OnBallCollider(Ball* ball) {
    Obstacule::OnBallCollider(ball);
    // Once through a worm hole in a flight is enough; a ball already counted back is not taken.
    if (ball->isInWormHole || ball->wormHolePassed || !ball->isthrow) return;
    StartCoroutine(RandomLaunch(ball));
}

void WormHoleObstacle::ResetKinematic() {
    if (eng::Rigidbody2D* body = Rb2D()) body->SetBodyType(eng::RigidbodyType2D::Dynamic);
    ballsInHole = 0;
    holds.clear();
}

eng::Vec2 WormHoleObstacle::LaunchDirection(eng::Vec2 hole, float u) {
    constexpr float pi = std::numbers::pi_v<float>;
    float upper = 3 * pi / 2;
    if (hole.x < -kSideX || hole.x > kSideX) upper = pi / 2;
    float lower = -pi / 2;
    if (hole.y < kLowY || hole.y > kHighY) {
        lower = 0;
        if (upper > pi / 2) upper = pi;
    }
    float theta = lower + (upper - lower) * u;
    float dx = std::cos(theta), dy = std::sin(theta);
    if (hole.x > kSideX) dx = -dx;
    if (hole.y > kFlipY) dy = -dy;
    return {dx, dy};
}

eng::Routine WormHoleObstacle::RandomLaunch(eng::Ref<Ball> ballRef) {
    Ball* ball = ballRef.get();
    if (eng::Rigidbody2D* body = ball->Rb2D()) body->SetVelocity({0, 0});
    if (eng::Collider2D* collider = ball->BallCollider()) collider->SetEnabled(false);
    ball->transform().SetPosition(transform().position());
    ball->ActiveParticle(false);
    ball->isthrow = false;
    ball->isInWormHole = true;
    ball->wormHolePassed = true;
    const uint64_t id = nextHoldId++;
    holds.push_back({ballRef, id});

    if (ballsInHole++ == 0)
        if (eng::Rigidbody2D* body = Rb2D()) {
            body->SetBodyType(eng::RigidbodyType2D::Kinematic);
            body->SetVelocity({0, 0});
        }

    co_await eng::WaitForSeconds{HOLD_TIME};

    // A hold forgotten at the end of a volley belongs to a ball the launcher has gathered: it is
    // neither thrown out nor counted out again.
    if (!EndHold(id)) co_return;
    ball = ballRef.get();
    if (ball && ball->isInWormHole) PutOut(ball);
    if (--ballsInHole == 0)
        if (eng::Rigidbody2D* body = Rb2D()) {
            body->SetBodyType(eng::RigidbodyType2D::Dynamic);
            body->AddForce(eng::Random::InsideUnitCircle(), eng::ForceMode2D::Force);
        }
}

bool WormHoleObstacle::ExitIsClear(eng::Vec2 spot, float radius) const {
    for (const eng::Collider2D* c : eng::Physics2D::OverlapCircleAll(spot, radius)) {
        if (c->isTrigger() || c->gameObject()->CompareTag(Tags::BALL)) continue;
        if (c->transform().IsChildOf(&transform())) continue;
        return false;
    }
    return true;
}

eng::Vec2 WormHoleObstacle::ExitDirection(Ball* ball, float u) const {
    const eng::Vec2 hole = transform().position().xy();
    const eng::Vec2 drawn = LaunchDirection(hole, u);
    const auto* circle = dynamic_cast<const eng::CircleCollider2D*>(ball->BallCollider());
    if (!circle) return drawn;
    const float clearance = circle->radius() * ball->transform().lossyScale().x * kExitClearance;
    // Between blocks the drawn exit may be a pocket that wedges the ball at rest for good: the next
    // exits follow from the same draw (a golden-ratio walk over the arc), so a seed still plays the
    // same game, and the drawn one stays when none is clear.
    constexpr float kGolden = 0.618034f;
    for (int i = 0; i < kExitTries; ++i) {
        const float walk = u + kGolden * static_cast<float>(i);
        const eng::Vec2 direction = LaunchDirection(hole, walk - std::floor(walk));
        if (ExitIsClear(hole + direction * radioWormHoleLaunch, clearance)) return direction;
    }
    return drawn;
}

void WormHoleObstacle::PutOut(Ball* ball) {
    const eng::Vec3 hole = transform().position();
    const eng::Vec2 direction = ExitDirection(ball, eng::Random::Value());
    if (eng::Collider2D* collider = ball->BallCollider()) collider->SetEnabled(true);
    ball->transform().Translate(eng::Vec3(direction * radioWormHoleLaunch));
    // At its flight speed at once: a push left to the speed rule is a crawl for one step, and a
    // ball that has stood still in the hole for the physics world's time to sleep is put to sleep
    // in that step with its velocity zeroed, at rest in flight for good.
    const eng::Vec2 away = (ball->transform().position() - hole).xy().Normalized();
    if (eng::Rigidbody2D* body = ball->Rb2D()) body->SetVelocity(away * ball->moveSpeed);
    ball->ActiveParticle(true);
    ball->isthrow = true;
    // Out of the hole: a ball that then sticks on a block is freed like any other.
    ball->isInWormHole = false;
}

bool WormHoleObstacle::EndHold(uint64_t id) {
    auto it = std::find_if(holds.begin(), holds.end(), [id](const Hold& h) { return h.id == id; });
    if (it == holds.end()) return false;
    holds.erase(it);
    return true;
}

}  // namespace sv
