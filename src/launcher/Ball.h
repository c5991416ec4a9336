#pragma once
// One ball of the player's volley: the damage it deals, its buff by a bonus star and its super-ball
// state, as blocks and bonus stars read them. Flight, particles and the super ball's explosion
// belong to the launcher's side of the ball.
#include <vector>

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

class Ball : public eng::Component {
  public:
    static constexpr int DEFAULT_DAMAGE = 1;
    static constexpr int BUFF_STAR_MULTI = 2;

    /// World units per second: flight speed.
    float moveSpeed = 10;
    /// In flight and not yet counted back.
    bool isthrow = false;
    /// Went through a worm hole during this flight.
    bool isInWormHole = false;
    eng::Gradient trailColorDefault;
    eng::Gradient trailColorBuff;
    /// Seconds: after the super ball's explosion, until the next ball may leave; also the delay of
    /// a block's explosion.
    float explodeDelayRocket = 0.5f;
    /// Objects shown while the ball is buffed.
    std::vector<eng::Ref<eng::GameObject>> buffParticle;

    int Damage() const { return damage_; }
    bool IsBuff() const { return isBuff_; }
    bool IsSuperBall() const { return isSuperBall_; }
    int ExplosionCount() const { return explosionCount_; }
    float ExplodeDelayRocket() const { return explodeDelayRocket; }
    const eng::Gradient& TrailColorDefault() const { return trailColorDefault; }
    const eng::Gradient& TrailColorBuff() const { return trailColorBuff; }

    /// Found once on first use: the ball's own sprite, else the first among its children.
    eng::SpriteRenderer* Sprite();
    eng::Rigidbody2D* Rb2D();
    eng::Collider2D* BallCollider();
    eng::TrailRenderer* Trail();

    /// Doubles the damage for the rest of the volley; nothing for a super ball or a buffed ball.
    void BuffBall();
    /// Back to normal damage.
    void DesBuff();
    /// Makes the ball a super ball or not; the count changes only with the state.
    void PowerUp(bool active, int explosionCount);

  private:
    int damage_ = DEFAULT_DAMAGE;
    bool isBuff_ = false;
    bool isSuperBall_ = false;
    int explosionCount_ = 0;
    eng::Ref<eng::SpriteRenderer> sprite_;
    eng::Ref<eng::Rigidbody2D> rb2D_;
    eng::Ref<eng::Collider2D> ballCollider_;
    eng::Ref<eng::TrailRenderer> trail_;
};

}  // namespace sv
