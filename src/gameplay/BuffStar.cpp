#include "gameplay/BuffStar.h"

#include "core/Tags.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "launcher/Ball.h"

namespace sv {

void BuffStar::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(Tags::BALL)) return;
    ballBuff = other->gameObject()->GetComponent<Ball>();
    if (!ballBuff) return;
    OnBallEnter.Invoke(ballBuff.get());
    OnHitBalls(ballBuff.get());
    ballBuff.Reset();
}

void BuffStar::OnHitBalls(Ball* ball) {
    if (!ball) return;
    ball->BuffBall();
}

}  // namespace sv
