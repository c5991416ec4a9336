#pragma once
// One ball of the player's volley: a small body that flies at a constant speed, the damage it deals,
// its buff by a bonus star (double damage for the rest of the volley) and the super ball's state and
// explosion. The launcher creates, launches, counts and gathers the balls.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Collider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
}  // namespace eng

namespace sv {

class BallLauncher;

class Ball : public eng::Component {
  public:
    static constexpr int DEFAULT_DAMAGE = 1;
    static constexpr int BUFF_STAR_MULTI = 2;

    /// World units per second: flight speed (1 to 15).
    float moveSpeed = 10;
    /// In flight and not yet counted back.
    bool isthrow = false;
    /// Held by a worm hole now.
    bool isInWormHole = false;
    /// Went through a worm hole during this flight: no worm hole takes it again before it is home.
    bool wormHolePassed = false;
    eng::Gradient trailColorDefault;
    eng::Gradient trailColorBuff;
    /// Objects shown while the ball flies.
    std::vector<eng::Ref<eng::GameObject>> particlesBase;
    /// Seconds: after the super ball's explosion, until the next ball may leave; also the delay of
    /// a block's explosion.
    float explodeDelayRocket = 0.5f;
    /// Objects shown while the ball is buffed.
    std::vector<eng::Ref<eng::GameObject>> buffParticle;
    /// The launcher that owns the ball (set when it creates it).
    eng::Ref<BallLauncher> launcher;
    /// Camera shake of the super ball's explosion: strength, noise cycles per second, fade times (s).
    float magnitud = 2, roughness = 8, fadeIn = 0.05f, fadeOut = 0.35f;
    /// Degrees: a flight closer to horizontal than this is turned to flatFlightTurn degrees below it.
    float flatFlightAngle = 3;
    float flatFlightTurn = 5;

    int Damage() const { return damage_; }
    bool IsBuff() const { return isBuff_; }
    bool IsSuperBall() const { return isSuperBall_; }
    int ExplosionCount() const { return explosionCount_; }
    float ExplodeDelayRocket() const { return explodeDelayRocket; }
    bool IsRocketLaunching() const { return isRocketLaunching_; }
    void SetIsRocketLaunching(bool value) { isRocketLaunching_ = value; }
    const eng::Gradient& TrailColorDefault() const { return trailColorDefault; }
    const eng::Gradient& TrailColorBuff() const { return trailColorBuff; }

    /// Found once on first use: the ball's own sprite, else the first among its children.
    eng::SpriteRenderer* Sprite();
    eng::Rigidbody2D* Rb2D();
    eng::Collider2D* BallCollider();
    eng::TrailRenderer* Trail();
    /// Shows or hides the ball's sprite.
    void SetSpriteShown(bool shown);
    bool IsSpriteShown();
    /// Switches the ball's collider on or off.
    void SetColliderEnabled(bool enabled);

    /// Flight particles and trail on or off.
    void ActiveParticle(bool value);
    void SetAlphaBall(float value);
    /// Doubles the damage for the rest of the volley; nothing for a super ball or a buffed ball.
    void BuffBall();
    /// Back to normal damage.
    void DesBuff();
    /// Makes the ball a super ball or not; the count changes only with the state.
    void PowerUp(bool active, int explosionCount);
    /// The super ball's explosion: hidden, back at the launcher, at rest, and the rest of the volley
    /// held for ExplodeDelayRocket seconds.
    void ExplodeRocket(eng::Vec3 position, bool effectOn);
    void OnFinishExplode() { isRocketLaunching_ = false; }

    void OnEnable() override;
    void OnDisable() override;
    /// The speed rule, once per physics step.
    void FixedUpdate() override;

  private:
    /// A direction of flight turned down when it has become (almost) horizontal.
    eng::Vec2 OffHorizontal(eng::Vec2 direction) const;
    void TurnSpriteAlongFlight();

    int damage_ = DEFAULT_DAMAGE;
    bool isBuff_ = false;
    bool isSuperBall_ = false;
    int explosionCount_ = 0;
    bool isRocketLaunching_ = false;
    eng::Vec3 prevPosition{};
    eng::Ref<eng::SpriteRenderer> sprite_;
    eng::Ref<eng::Rigidbody2D> rb2D_;
    eng::Ref<eng::Collider2D> ballCollider_;
    eng::Ref<eng::TrailRenderer> trail_;
};

}  // namespace sv
