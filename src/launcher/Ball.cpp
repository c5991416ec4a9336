#include "launcher/Ball.h"

#include "audio/SoundManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderers.h"
#include "engine/scene/GameObject.h"

namespace sv {

eng::SpriteRenderer* Ball::Sprite() {
    if (!sprite_) {
        sprite_ = GetComponent<eng::SpriteRenderer>();
        if (!sprite_) sprite_ = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
    }
    return sprite_.get();
}

eng::Rigidbody2D* Ball::Rb2D() {
    if (!rb2D_) rb2D_ = GetComponent<eng::Rigidbody2D>();
    return rb2D_.get();
}

eng::Collider2D* Ball::BallCollider() {
    if (!ballCollider_) ballCollider_ = GetComponent<eng::Collider2D>();
    return ballCollider_.get();
}

eng::TrailRenderer* Ball::Trail() {
    if (!trail_) trail_ = GetComponent<eng::TrailRenderer>();
    return trail_.get();
}

void Ball::BuffBall() {
    if (isSuperBall_ || isBuff_) return;
    if (auto* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::BALL_BUFF);
    isBuff_ = true;
    damage_ *= BUFF_STAR_MULTI;
    for (auto& particle : buffParticle)
        if (particle) particle->SetActive(true);
    if (auto* trail = Trail()) trail->colorGradient = trailColorBuff;
}

void Ball::DesBuff() {
    isBuff_ = false;
    damage_ = DEFAULT_DAMAGE;
    if (auto* trail = Trail()) trail->colorGradient = trailColorDefault;
}

void Ball::PowerUp(bool active, int explosionCount) {
    if (isSuperBall_ == active) return;
    isSuperBall_ = active;
    explosionCount_ = explosionCount;
}

}  // namespace sv
