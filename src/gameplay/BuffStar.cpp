/*
 * Buffs a ball that enters the trigger, after telling the listeners, and floats the label when the
 * buff is new to it.
 */
#include "gameplay/BuffStar.h"

#include "core/Tags.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "launcher/Ball.h"
#include "ui/txtDamage.h"

namespace sv {

void BuffStar::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(Tags::BALL)) return;
    ballBuff = other->gameObject()->GetComponent<Ball>();
    if (!ballBuff) return;
    // Listeners run before the buff, so IsBuff() still tells them how the ball arrived.
    OnBallEnter.Invoke(ballBuff.get());
    OnHitBalls(ballBuff.get());
    ballBuff.Reset();
}

void BuffStar::OnHitBalls(Ball* ball) {
    if (!ball) return;
    if (!ball->IsBuff()) {
        const eng::Vec3 at = transform().position();
        txtDamage::ShowFromPool(ball->TrailColorBuff().Evaluate(0), "x2", at, TypeInfoText::buff);
    }
    ball->BuffBall();
}

}  // namespace sv
