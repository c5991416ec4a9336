#pragma once
// What contact callbacks and casts report.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  ///< points from the other collider towards this one
};

/// What a contact callback receives, seen from the receiving component's object. Valid during the
/// call only. In an exit the contacts are empty, and the other side may be on its way out (inactive,
/// or destroyed at the end of this frame).
struct Collision2D {
    GameObject* gameObject = nullptr;     ///< the other object: its rigid body's, else its collider's
    Collider2D* collider = nullptr;       ///< the other collider
    Collider2D* otherCollider = nullptr;  ///< this object's collider
    Rigidbody2D* rigidbody = nullptr;     ///< the other body, if any
    Vec2 relativeVelocity{};              ///< the other's velocity minus this one's, before the impact
    std::vector<ContactPoint2D> contacts;
    const ContactPoint2D& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};     ///< where the shape touches the hit collider
    Vec2 normal{};    ///< surface normal at the hit, pointing out of the hit collider
    Vec2 centroid{};  ///< centre of the cast circle at the hit (the point itself for a ray)
    float distance = 0;
    float fraction = 0;  ///< distance over the cast's length
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
