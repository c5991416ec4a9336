#pragma once
// Base of the shapes that take part in the physics. A collider on an object with a Rigidbody2D, or
// below one, is part of that body (placed on it as it stood when enabled; its scale is followed);
// any other collider is static and follows its transform (moved, rotated or scaled between steps).
// Disabling the component or deactivating its object takes it out of the simulation (touching
// colliders get their exit at once); enabling brings it back.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Rigidbody2D;

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;  ///< restitution: 1 keeps the full speed along the normal
};

class Collider2D : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    /// Offset of the shape in the object's local space.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    const PhysicsMaterial2D& material() const { return material_; }
    void SetMaterial(PhysicsMaterial2D material);
    /// The body this collider belongs to: on its object or a parent; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// Against the shape as the physics last placed it; false while the collider is out of the simulation.
    bool OverlapPoint(Vec2 worldPoint) const;
    /// World-space bounding box of the shape as its transform places it now.
    Rect bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Engine internal: the Box2D fixture (b2Fixture*), or null while out of the simulation.
    void* nativeFixture() const { return fixture_; }

  protected:
    /// The shape in world space, after offset, rotation and scale.
    struct WorldShape {
        enum class Kind { Circle, Polygon, Chain };
        Kind kind = Kind::Circle;
        Vec2 center{};  // circle
        float radius = 0;
        std::vector<Vec2> points;  // polygon (convex, counter-clockwise) or chain
    };
    virtual void BuildWorldShape(WorldShape& out) const = 0;
    /// Rebuilds the Box2D fixture after a shape change.
    void Refresh();

  private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vec2 offset_{};
    PhysicsMaterial2D material_{};
    void* fixture_ = nullptr;  // b2Fixture*
    void* ownBody_ = nullptr;  // b2Body* of a collider without a rigid body (static, follows its transform)

    /// The nearest rigid body on this object or above it, whatever holds the fixture now.
    Rigidbody2D* FindRigidbody() const;

    // Kept by PhysicsWorld.
    bool waiting_ = false;         // enabled, but its shape has no size (left out until it has)
    Rigidbody2D* body_ = nullptr;  // the rigid body holding the fixture, null for a static collider
    int builtLayer_ = 0;           // layer written into the fixture's filter
    Vec3 builtScale_{1, 1, 1};     // transform scale the shape was built with
    Vec2 syncedPosition_{};        // transform pose the own static body was last placed at
    float syncedRotation_ = 0;
    uint64_t syncedStamp_ = 0;  // the transform's pose stamp when its pose was last read
    int listIndex_ = -1;        // place in the world's list of colliders in the simulation
};

}  // namespace eng
