#pragma once
// Engine internal: conversions between the engine's types and Box2D's.
#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

namespace eng::b2c {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline b2Body* Body(void* p) {
    return static_cast<b2Body*>(p);
}
inline b2Fixture* Fixture(void* p) {
    return static_cast<b2Fixture*>(p);
}
/// The layer of a fixture's collider, kept in its filter's category field (the contact filter reads
/// it from there without touching the collider).
inline int LayerOf(const b2Fixture* f) {
    return f->GetFilterData().categoryBits;
}

// Box2D 2.4 hands out user data through non-const accessors only.
inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
/// The rigid body owning a fixture's body; null for a static collider's own body.
inline Rigidbody2D* RigidbodyOf(const b2Fixture* f) {
    return reinterpret_cast<Rigidbody2D*>(const_cast<b2Fixture*>(f)->GetBody()->GetUserData().pointer);
}

}  // namespace eng::b2c
