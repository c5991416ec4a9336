/*
 * Keeps a ball at constant speed and holds its buff and super-ball state. The launcher gives only
 * a direction; FixedUpdate scales it to moveSpeed at each physics step, so bounces can't slow the
 * ball or speed it up. Buffing changes damage and trail until the launcher's reset calls DesBuff.
 * An exploding super ball goes back to the launcher, whose volley waits until the rocket flag is
 * cleared.
 */
#include "launcher/Ball.h"

#include <cmath>

#include "audio/FxManager.h"
#include "audio/SoundManager.h"
#include "core/GlobalSetAlpha.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/CameraShaker.h"
#include "engine/render/Renderers.h"
#include "engine/scene/GameObject.h"
#include "gameplay/GameManager.h"
#include "launcher/BallLauncher.h"
#include "powerups/PowerUpManager.h"

namespace sv {
namespace {

// Below this speed a ball counts as at rest, and the speed rule leaves it so.
constexpr float kRestSpeed = 0.00001f;

void PlaySfx(SoundType type) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySfx(type);
}

void SetObjectsActive(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace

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

// Only drawing is switched: the object stays active, so its body, collider and timers carry on.
void Ball::SetSpriteShown(bool shown) {
    if (auto* sprite = Sprite()) sprite->visible = shown;
}

bool Ball::IsSpriteShown() {
    eng::SpriteRenderer* sprite = Sprite();
    return sprite && sprite->visible;
}

void Ball::SetColliderEnabled(bool enabled) {
    if (auto* collider = BallCollider()) collider->SetEnabled(enabled);
}

void Ball::OnEnable() {
    // Steps are measured from here on, so a ball enabled in a new place doesn't turn its sprite by
    // the jump.
    prevPosition = transform().position();
    if (auto* gm = GameManager::Instance()) gm->OnStartLevelShowFadeUpdate.Add(this, &Ball::SetAlphaBall);
}

void Ball::OnDisable() {
    if (auto* gm = GameManager::Instance()) gm->OnStartLevelShowFadeUpdate.Remove(this, &Ball::SetAlphaBall);
}

void Ball::FixedUpdate() {
    eng::Rigidbody2D* rb = Rb2D();
    if (!rb) return;
    const eng::Vec2 velocity = rb->velocity();
    // A resting ball has no direction to scale; leaving it alone lets the launcher park it with a
    // zero velocity.
    if (velocity.Length() < kRestSpeed) return;
    eng::Vec2 direction = velocity.Normalized();
    if (isthrow) direction = OffHorizontal(direction);
    // A launch velocity of (0.6, 0.8) becomes (6, 8) at the default moveSpeed of 10.
    rb->SetVelocity(direction * moveSpeed);
    if (isSuperBall_ && velocity.x != 0) TurnSpriteAlongFlight();
}

// Expects a unit vector, whose y is the sine of its angle to the horizontal. With 3 degrees the
// limit is about 0.052, so (-1, 0.02) is turned to about (-0.996, -0.087): still leftwards, now 5
// degrees downwards. As 5 is more than 3, the result is not corrected again at the next step.
eng::Vec2 Ball::OffHorizontal(eng::Vec2 direction) const {
    if (std::fabs(direction.y) >= std::sin(flatFlightAngle * eng::kDeg2Rad)) return direction;
    const eng::Vec2 turned = eng::Vec2::FromAngle(-flatFlightTurn);
    return {direction.x < 0 ? -turned.x : turned.x, turned.y};
}

void Ball::TurnSpriteAlongFlight() {
    const eng::Vec3 position = transform().position();
    const eng::Vec2 step = (position - prevPosition).xy();
    prevPosition = position;
    eng::SpriteRenderer* sprite = Sprite();
    // Without movement there is no angle to read, so the sprite keeps its last one.
    if (!sprite || step.SqrLength() == 0) return;
    // The rocket's nose is the sprite's up axis.
    sprite->transform().SetRotation(std::atan2(step.y, step.x) * eng::kRad2Deg - 90);
}

// Switching off also hides the buff objects, but the buff and its damage last until DesBuff.
// Switching on picks the trail colour from the buff state.
void Ball::ActiveParticle(bool value) {
    SetObjectsActive(particlesBase, value);
    eng::TrailRenderer* trail = Trail();
    if (trail) trail->SetEnabled(value);
    if (value) {
        if (trail) trail->colorGradient = isBuff_ ? trailColorBuff : trailColorDefault;
    } else {
        SetObjectsActive(buffParticle, false);
    }
}

void Ball::SetAlphaBall(float value) {
    GlobalSetAlpha::Set(Sprite(), value);
}

void Ball::BuffBall() {
    // The second test keeps damage at 2 when a buffed ball meets another star; otherwise it would
    // become 4.
    if (isSuperBall_ || isBuff_) return;
    PlaySfx(SoundType::BALL_BUFF);
    isBuff_ = true;
    damage_ *= BUFF_STAR_MULTI;
    SetObjectsActive(buffParticle, true);
    if (auto* trail = Trail()) trail->colorGradient = trailColorBuff;
}

void Ball::DesBuff() {
    isBuff_ = false;
    // Assigned, not halved, so calling this on an unbuffed ball is harmless.
    damage_ = DEFAULT_DAMAGE;
    if (auto* trail = Trail()) trail->colorGradient = trailColorDefault;
}

void Ball::PowerUp(bool active, int explosionCount) {
    // PowerUp(true, 3) followed by PowerUp(true, 5) leaves the count at 3.
    if (isSuperBall_ == active) return;
    isSuperBall_ = active;
    explosionCount_ = explosionCount;
}

void Ball::ExplodeRocket(eng::Vec3 position, bool effectOn) {
    // The super-ball power-up puts its reserve ball back in this ball's place, counts it back from
    // here and parks this ball.
    if (PowerUpManager* inventory = PowerUpManager::Instance())
        inventory->ResetPowerUp(PowerUpType::SuperBall);
    SetSpriteShown(false);
    // The ball leaves the place of impact here, which is why the effect uses the position passed
    // in.
    if (launcher) transform().SetPosition(launcher->transform().position());
    if (effectOn) {
        PlaySfx(SoundType::ROCKET_BOMB);
        if (FxManager* fx = FxManager::Instance()) fx->PlayFx(FxManager::TypeFx::PU_ROCKET_BOMB, position);
    }
    if (auto* shaker = eng::CameraShaker::Instance()) shaker->ShakeOnce(magnitud, roughness, fadeIn, fadeOut);
    // Stops the body and switches its collider off. The rocket flag stays set, so LaunchBalls goes
    // on waiting until the timer below clears it.
    if (launcher) launcher->ResetBallState(this);
    // A timer of the ball's own: it fires although the power-up deactivates the ball meanwhile.
    Invoke([this] { OnFinishExplode(); }, explodeDelayRocket, "OnFinishExplode");
}

}  // namespace sv
