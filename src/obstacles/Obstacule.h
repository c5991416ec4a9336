#pragma once
// An obstacle: a dynamic body drifting at a constant speed over the field, off which balls bounce.
// Meteors and satellites are plain obstacles that differ only in their templates; the holes and
// the item containers derive from it. Obstacles belong to the pools: they are placed by the spawner
// and leave the field by deactivating, which makes them idle in their pool again.
#include "audio/SoundType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "obstacles/ObstaculeType.h"

namespace eng {
class PolygonCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace sv {

class Ball;

class Obstacule : public eng::Component {
  public:
    /// Played when a ball touches the obstacle; NINGUNO plays nothing.
    SoundType soundOnBallCollider = SoundType::NINGUNO;
    /// 0.1..15 world units per second: the obstacle's constant speed.
    float moveSpeed = 10;
    /// The kind; the pools find templates and idle obstacles by it.
    ObstaculeType obstaculeType = ObstaculeType::WanderingMeteor;

    /// Takes the object's polygon collider, if it has one.
    void Awake() override;
    /// The first push, upward, once in the obstacle's life (not on later reuses from the pool).
    void Start() override;
    /// Keeps the speed at moveSpeed along the current direction; a body at rest stays at rest.
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

    /// A ball touched the obstacle: plays the configured sound.
    virtual void OnBallCollider(Ball* ball);

    /// Switches the solid outline back on (placement by the spawner).
    void ResetObstacile();
    /// Switches the solid outline off and deactivates the obstacle, which makes it idle in its pool.
    void DestroyObstacule();

    /// Found once, on first use: the object's own sprite, else the first among its children.
    eng::SpriteRenderer* Sprite();
    eng::Rigidbody2D* Rb2D();
    ObstaculeType ObstaculeKind() const { return obstaculeType; }
    eng::PolygonCollider2D* PolygonCollider() const { return polygonCollider.get(); }

  protected:
    eng::Ref<eng::PolygonCollider2D> polygonCollider;

  private:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::Rigidbody2D> rb2D;
};

}  // namespace sv
