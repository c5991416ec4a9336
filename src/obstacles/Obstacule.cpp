/*
 * Keeps an obstacle drifting and answers its contact with balls. Physics decides the direction,
 * while the fixed step restores the speed. A contact reaches OnBallCollider only for a tagged
 * object that also carries a Ball, so derived kinds override that method alone.
 */
#include "obstacles/Obstacule.h"

#include "audio/SoundManager.h"
#include "core/Tags.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "launcher/Ball.h"

namespace sv {

void Obstacule::Awake() {
    polygonCollider = GetComponent<eng::PolygonCollider2D>();
}

void Obstacule::Start() {
    // This only supplies a direction, since FixedUpdate rescales whatever velocity results.
    if (eng::Rigidbody2D* body = Rb2D()) body->AddForce(eng::Vec2{0, 1} * moveSpeed, eng::ForceMode2D::Force);
}

void Obstacule::FixedUpdate() {
    eng::Rigidbody2D* body = Rb2D();
    if (!body) return;
    // Bounces change the length as well as the direction: with moveSpeed 10, a velocity of (3, 4)
    // becomes (6, 8).
    body->SetVelocity(body->velocity().Normalized() * moveSpeed);
}

void Obstacule::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other || !other->CompareTag(Tags::BALL)) return;
    if (Ball* ball = other->GetComponent<Ball>()) OnBallCollider(ball);
}

void Obstacule::OnBallCollider(Ball* /*ball*/) {
    if (soundOnBallCollider == SoundType::NINGUNO) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(soundOnBallCollider);
}

void Obstacule::ResetObstacile() {
    if (eng::PolygonCollider2D* outline = polygonCollider.get()) outline->SetEnabled(true);
}

void Obstacule::DestroyObstacule() {
    // The outline stays off through reactivation, so a reused obstacle needs ResetObstacile before
    // balls can hit it.
    if (eng::PolygonCollider2D* outline = polygonCollider.get()) outline->SetEnabled(false);
    gameObject()->SetActive(false);
}

eng::SpriteRenderer* Obstacule::Sprite() {
    if (!spriteRenderer) {
        spriteRenderer = GetComponent<eng::SpriteRenderer>();
        if (!spriteRenderer) spriteRenderer = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
    }
    return spriteRenderer.get();
}

eng::Rigidbody2D* Obstacule::Rb2D() {
    if (!rb2D) rb2D = GetComponent<eng::Rigidbody2D>();
    return rb2D.get();
}

}  // namespace sv
