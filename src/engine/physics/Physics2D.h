#pragma once
// 2D physics on Box2D 2.4: rigid bodies, colliders, named layers with a collision matrix, contacts
// dispatched after the step, and casts. World units are metres; there is no gravity.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Rigidbody2D;
class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
/// Force: one step of continuous force (impulse = force x fixed step); Impulse: at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float mass() const;
    void SetMass(float kg);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// Continuous collision against static bodies even at high speed.
    void SetBullet(bool bullet);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Moves a kinematic body to a point during the next step.
    void MovePosition(Vec2 position);
    Vec2 position() const;

    void Awake() override;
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
    void* body_ = nullptr;
};

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;  ///< restitution
};

class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    const PhysicsMaterial2D& material() const { return material_; }
    void SetMaterial(PhysicsMaterial2D material);
    /// The body this collider belongs to: on its object or a parent; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    /// World-space bounding box.
    Rect bounds() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Rebuilds the Box2D fixture after a shape change.
    void Refresh();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vec2 offset_{};
    PhysicsMaterial2D material_{};
    void* fixture_ = nullptr;  // b2Fixture*
    void* ownBody_ = nullptr;  // b2Body* of a collider without a rigid body (static, follows its transform)
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);

private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);

private:
    Vec2 size_{1, 1};
};

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    /// Convex outline in local space, counter-clockwise, 3 to 8 points.
    void SetPoints(std::vector<Vec2> pts);

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
};

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> pts);

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  ///< points from the other collider towards this one
};

/// What a contact callback receives, seen from the receiving component's object.
struct Collision2D {
    GameObject* gameObject = nullptr;     ///< the other object
    Collider2D* collider = nullptr;       ///< the other collider
    Collider2D* otherCollider = nullptr;  ///< this object's collider
    Rigidbody2D* rigidbody = nullptr;     ///< the other body, if any
    Vec2 relativeVelocity{};
    std::vector<ContactPoint2D> contacts;
    const ContactPoint2D& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};     ///< where the shape touches the hit collider
    Vec2 normal{};    ///< surface normal at the hit
    Vec2 centroid{};  ///< centre of the cast circle at the hit
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

/// Named layers 0..31 and which pairs collide.
class LayerMask {
public:
    static int NameToLayer(std::string_view name);  ///< -1 when unknown
    static std::string LayerToName(int layer);
    /// Gives a layer its name (done once at start by the game).
    static void SetLayerName(int layer, std::string name);
    static int GetMask(std::initializer_list<std::string_view> names);
};

class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    /// The first collider hit by a circle moving from origin along direction, ignoring colliders that
    /// already overlap the start circle and triggers.
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   int layerMask = kAllLayers);
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace eng
