/*
 * Links a collider component to its Box2D fixture through the PhysicsWorld. Enabling attaches it
 * and disabling detaches it; changes to trigger state or offset ask for a rebuild, while a
 * material change edits the fixture in place.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Refresh();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Refresh();
}

void Collider2D::SetMaterial(PhysicsMaterial2D material) {
    material_ = material;
    // Without a fixture only the stored material changes.
    if (!fixture_) return;
    // In place: the pairs already touching keep touching, with the new mix.
    b2Fixture* f = b2c::Fixture(fixture_);
    f->SetFriction(material.friction);
    f->SetRestitution(material.bounciness);
    // The list belongs to the body, so contacts of its other fixtures must be filtered out. Box2D
    // keeps the mixed friction and restitution in each contact, so existing ones need the reset.
    for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
        if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    return gameObject()->GetComponentInParent<Rigidbody2D>();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // With a fixture the stored body answers; otherwise the parents are searched.
    return fixture_ ? body_ : FindRigidbody();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    // Reports false while there is no fixture.
    return fixture_ && b2c::Fixture(fixture_)->TestPoint(b2c::ToB2(worldPoint));
}

Rect Collider2D::bounds() const {
    // Computed from a freshly built shape, so no fixture is needed. A rotated box yields the
    // axis-aligned rectangle around its corners.
    WorldShape shape;
    BuildWorldShape(shape);
    if (shape.kind == WorldShape::Kind::Circle)
        return {shape.center.x - shape.radius, shape.center.y - shape.radius, 2 * shape.radius,
                2 * shape.radius};
    if (shape.points.empty()) return {};
    Vec2 lo = shape.points[0], hi = shape.points[0];
    for (Vec2 p : shape.points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Collider2D::Refresh() {
    // When the scene world has no physics world, there is nothing to rebuild.
    if (PhysicsWorld* p = PhysicsWorld::Find(*gameObject()->world())) p->RebuildCollider(*this);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Of(*gameObject()->world()).AttachCollider(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld* p = PhysicsWorld::Find(*gameObject()->world())) p->DetachCollider(*this);
}

void Collider2D::OnDestroy() {
    OnDisable();
}

}  // namespace eng
