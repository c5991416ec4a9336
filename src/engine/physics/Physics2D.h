#pragma once
// 2D physics on Box2D 2.4: rigid bodies, colliders, named layers with a collision matrix, contacts
// dispatched after the step, and casts. World units are metres; there is no gravity.
//
// Contacts and triggers reach every enabled component of both objects (and of a collider's rigid
// body object) after the physics step, never from inside Box2D. As in the usual 2D engines, a pair
// reports only when one side is a dynamic body, or when one side is a trigger and the other a
// kinematic body; static colliders never report against each other.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

/// Queries on the current world's physics and the collision matrix. Queries see the colliders where
/// the last physics step (or their creation) put them, and never hit triggers.
class Physics2D {
  public:
    static constexpr int kAllLayers = ~0;
    /// Longest cast distance taken; longer (or infinite) casts are cut to it.
    static constexpr float kMaxCastDistance = 1000;
    /// The first collider hit by a circle moving from origin along direction, ignoring colliders that
    /// already overlap the start circle and those listed in `ignore` (a look-ahead's colliders that
    /// would be gone by then). A radius of 0 casts a ray, which ignores none.
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   int layerMask = kAllLayers,
                                   std::span<const Collider2D* const> ignore = {});
    /// The first collider a ray hits; a collider holding the origin is not hit.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);

    /// The collision matrix: whether colliders on two layers touch at all (symmetric, every pair by
    /// default). Changes apply from the next physics step.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Bits of the layers that layer collides with.
    static int GetLayerCollisionMask(int layer);
};

}  // namespace eng
