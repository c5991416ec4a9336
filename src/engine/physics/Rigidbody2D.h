#pragma once
// A body moved by the physics: dynamic (forces, contacts), kinematic (moved by its velocity or
// MovePosition) or static. There is no gravity. Its transform is written from Box2D after every
// step; moving the transform between steps teleports the body (velocity kept). A disabled component
// or an inactive object takes the body out of the simulation, as `simulated` false does.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
/// Force: one step of continuous force (applied over the next fixed step); Impulse: at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
  public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float mass() const { return mass_; }
    /// Kilograms; the colliders' shapes only spread it (they do not add to it).
    void SetMass(float kg);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    bool isBullet() const { return bullet_; }
    /// Continuous collision against other moving bodies too (against static ones it is always on).
    void SetBullet(bool bullet);
    /// A body that is not simulated keeps its colliders but touches nothing.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to a point during the next step, sweeping (and pushing) what lies between.
    void MovePosition(Vec2 position);
    /// Where the physics has the body (the transform's position before the body exists).
    Vec2 position() const;
    bool IsAwake() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Engine internal: the Box2D body (b2Body*), or null.
    void* nativeBody() const { return body_; }

  private:
    friend class PhysicsWorld;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool freezeRotation_ = false;
    bool bullet_ = false;
    bool simulated_ = true;
    float mass_ = 1;
    float linearDrag_ = 0;
    Vec2 velocity_{};  // kept while there is no body yet
    float angularVelocity_ = 0;
    void* body_ = nullptr;  // b2Body*

    // Kept by PhysicsWorld.
    Vec2 syncedPosition_{};  // transform position the body and the transform last agreed on
    float syncedRotation_ = 0;
    uint64_t syncedVersion_ = 0;  // the transform's pose version when they last agreed
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_{};
    bool restoreVelocity_ = false;
    Vec2 velocityBeforeMove_{};
    int listIndex_ = -1;                  // place in the world's list of simulated bodies
    std::vector<Collider2D*> colliders_;  // colliders whose fixtures are on this body
};

}  // namespace eng
