/*
 * Answers ray casts, circle casts and circle overlaps against the current world's Box2D world, and
 * puts range checks in front of the collision matrix. Each query passes over triggers and layers
 * outside the mask. Circle queries gather candidates by bounding box and then test the exact
 * shapes, while a ray is clipped to each hit until the nearest is left. Hits go back to the caller
 * as engine colliders and vectors, and no query keeps anything for the next.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

using b2c::ColliderOf;
using b2c::FromB2;
using b2c::ToB2;

b2World& NativeWorld() {
    return *static_cast<b2World*>(PhysicsWorld::Get().native());
}

/// Solid and on a layer of the mask (the object's layer now, even if no step has seen it yet).
bool Selectable(const b2Fixture* f, int layerMask) {
    if (f->IsSensor()) return false;
    int layer = CollisionMatrix::Clamp(ColliderOf(f)->gameObject()->layer());
    // Unsigned so that the all-layers mask, ~0, shifts in zeros. With mask 5, layer 2 gives 5 >> 2
    // = 1 and passes; layer 1 gives 2, whose low bit is 0, and fails.
    return ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

/// Every selectable fixture whose box meets a box.
class Candidates final : public b2QueryCallback {
  public:
    explicit Candidates(int layerMask) : mask_(layerMask) {}
    bool ReportFixture(b2Fixture* f) override {
        if (Selectable(f, mask_)) found.push_back(f);
        // True keeps the query going; false would end it at the first fixture.
        return true;
    }
    std::vector<b2Fixture*> found;

  private:
    int mask_;
};

bool Overlaps(const b2Fixture* f, const b2Shape& shape, const b2Transform& xf) {
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
        if (b2TestOverlap(f->GetShape(), i, &shape, 0, f->GetBody()->GetTransform(), xf)) return true;
    return false;
}

/// Closest point of a fixture's child to a point, on its true outline (Box2D keeps polygons a skin
/// thicker than drawn; circles are their radius around a centre).
b2Vec2 ClosestPoint(const b2Fixture* f, int child, b2Vec2 p, b2Vec2& normal) {
    b2CircleShape point;
    point.m_radius = 0;
    b2DistanceInput in;
    in.proxyA.Set(f->GetShape(), child);
    in.proxyB.Set(&point, 0);
    in.transformA = f->GetBody()->GetTransform();
    in.transformB.Set(p, 0);
    // Measures to the bare core: a polygon without its skin, a circle as its centre alone.
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    normal = p - out.pointA;
    normal.Normalize();
    // For a circle of radius 2 at the origin and p at (5, 0), pointA is (0, 0), the normal (1, 0)
    // and the result (2, 0).
    if (f->GetShape()->GetType() == b2Shape::e_circle) return out.pointA + f->GetShape()->m_radius * normal;
    return out.pointA;
}

class ClosestRay final : public b2RayCastCallback {
  public:
    explicit ClosestRay(int layerMask) : mask_(layerMask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // Box2D takes -1 as "pass over this fixture" and leaves the ray's length alone.
        if (!Selectable(f, mask_)) return -1;
        hit = f;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        // Clips the ray here, so a later report can only be nearer and overwriting the hit leaves
        // the closest.
        return fraction;
    }
    b2Fixture* hit = nullptr;
    b2Vec2 hitPoint{}, hitNormal{};
    float hitFraction = 1;

  private:
    int mask_;
};

bool ValidLayer(int layer) {
    if (layer >= 0 && layer < CollisionMatrix::kLayers) return true;
    LogWarning("Physics2D: no layer " + std::to_string(layer) + " (0 to 31)");
    return false;
}

}  // namespace

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask,
                                   std::span<const Collider2D* const> ignore) {
    if (!(radius > 0)) return Raycast(origin, direction, distance, layerMask);
    Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance > 0)) return {};
    distance = std::min(distance, kMaxCastDistance);
    b2World& world = NativeWorld();

    const b2Vec2 start = ToB2(origin);
    const b2Vec2 travel = ToB2(dir * distance);
    const b2Vec2 end = start + travel;
    b2AABB box;
    // Covers the whole sweep: from (0, 0) travelling (3, 0) with radius 0.5 the box runs from
    // (-0.5, -0.5) to (3.5, 0.5).
    box.lowerBound = b2Min(start, end) - b2Vec2(radius, radius);
    box.upperBound = b2Max(start, end) + b2Vec2(radius, radius);
    Candidates candidates(layerMask);
    world.QueryAABB(&candidates, box);

    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform startXf(start, b2Rot(0));
    b2Fixture* best = nullptr;
    int bestChild = 0;
    // Both the cast's end and the best so far: a hit must lie below it, so a touch exactly at the
    // end does not count.
    float bestLambda = 1;
    for (b2Fixture* f : candidates.found) {
        // What the circle already touches where it starts is behind it, not in its way.
        if (Overlaps(f, circle, startXf)) continue;
        if (std::find(ignore.begin(), ignore.end(), ColliderOf(f)) != ignore.end()) continue;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2ShapeCastInput in;
            in.proxyA.Set(f->GetShape(), child);
            in.proxyB.Set(&circle, 0);
            in.transformA = f->GetBody()->GetTransform();
            in.transformB = startXf;
            in.translationB = travel;
            b2ShapeCastOutput out;
            // A hit at fraction 0 is a start that (nearly) touches: skipped like an overlap.
            if (b2ShapeCast(&out, &in) && out.lambda > 0 && out.lambda < bestLambda) {
                best = f;
                bestChild = child;
                bestLambda = out.lambda;
            }
        }
    }
    if (!best) return {};

    // Box2D stops within a small tolerance of the contact (and a skin early on circles): one Newton
    // step along the cast puts the circle exactly on the outline.
    float hitDistance = bestLambda * distance;
    b2Vec2 normal;
    b2Vec2 centroid = start + (hitDistance / distance) * travel;
    b2Vec2 point = ClosestPoint(best, bestChild, centroid, normal);
    float gap = b2Distance(centroid, point) - radius;
    // The share of each metre travelled that closes the gap: 1 head on, near 0 when grazing. With
    // a gap of 0.01 and an approach of 0.5 the circle moves on by 0.02.
    float approach = -b2Dot(ToB2(dir), normal);
    // A grazing hit keeps Box2D's distance, as dividing by a tiny approach would throw the circle
    // far along the cast.
    if (approach > 0.05f) {
        hitDistance = std::clamp(hitDistance + gap / approach, 0.0f, distance);
        centroid = start + (hitDistance / distance) * travel;
        // The centre has moved, so point and normal are taken again to match it.
        point = ClosestPoint(best, bestChild, centroid, normal);
    }
    RaycastHit2D hit;
    hit.collider = ColliderOf(best);
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.centroid = FromB2(centroid);
    hit.distance = hitDistance;
    hit.fraction = hitDistance / distance;
    return hit;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance > 0)) return {};
    distance = std::min(distance, kMaxCastDistance);
    ClosestRay ray(layerMask);
    NativeWorld().RayCast(&ray, ToB2(origin), ToB2(origin + dir * distance));
    if (!ray.hit) return {};
    RaycastHit2D hit;
    hit.collider = ColliderOf(ray.hit);
    hit.point = FromB2(ray.hitPoint);
    hit.normal = FromB2(ray.hitNormal);
    hit.centroid = hit.point;
    hit.fraction = ray.hitFraction;
    // The fraction is of the cut distance: 0.25 on an infinite cast is 250, a quarter of
    // kMaxCastDistance.
    hit.distance = ray.hitFraction * distance;
    return hit;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    if (!(radius > 0)) return out;
    b2AABB box;
    box.lowerBound = ToB2(center) - b2Vec2(radius, radius);
    box.upperBound = ToB2(center) + b2Vec2(radius, radius);
    Candidates candidates(layerMask);
    NativeWorld().QueryAABB(&candidates, box);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf(ToB2(center), b2Rot(0));
    // The query box has corners the circle does not reach: for radius 1, a point at (0.9, 0.9) is
    // in the box but 1.27 from the centre.
    for (b2Fixture* f : candidates.found)
        if (Overlaps(f, circle, xf)) out.push_back(ColliderOf(f));
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    // The first in the order the box query reported them, not the nearest.
    return all.empty() ? nullptr : all.front();
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (ValidLayer(layerA) && ValidLayer(layerB)) CollisionMatrix::Set(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return ValidLayer(layerA) && ValidLayer(layerB) && !CollisionMatrix::Collide(layerA, layerB);
}

int Physics2D::GetLayerCollisionMask(int layer) {
    return ValidLayer(layer) ? static_cast<int>(CollisionMatrix::Row(layer)) : 0;
}

}  // namespace eng
