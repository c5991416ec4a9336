/*
 * Keeps a body's settings in members and mirrors them to a Box2D body while one exists. Velocity,
 * bullet and drag go straight to that body; type, mass, frozen rotation and the simulated flag go
 * through PhysicsWorld::UpdateBody. The enable, disable and destroy hooks leave the body's
 * lifetime to PhysicsWorld, so the other methods test body_ first.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {
b2Body* B(void* p) {
    return b2c::Body(p);
}
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (body_) PhysicsWorld::Of(*gameObject()->world()).UpdateBody(*this);
}

// Reads the live body, since contacts and drag change the velocity there without touching
// velocity_.
Vec2 Rigidbody2D::velocity() const {
    return body_ ? b2c::FromB2(B(body_)->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) B(body_)->SetLinearVelocity(b2c::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? B(body_)->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

// Degrees on this side, radians in Box2D: 180 is stored as 180 and passed on as about 3.14.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) B(body_)->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetMass(float kg) {
    mass_ = kg;
    if (body_) PhysicsWorld::Of(*gameObject()->world()).UpdateBody(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    if (freeze == freezeRotation_) return;
    freezeRotation_ = freeze;
    // Through the world: Box2D recomputes the mass from the shapes when rotation is frozen or freed.
    if (body_) PhysicsWorld::Of(*gameObject()->world()).UpdateBody(*this);
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) B(body_)->SetBullet(bullet);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (body_) PhysicsWorld::Of(*gameObject()->world()).UpdateBody(*this);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) B(body_)->SetLinearDamping(drag);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    if (!body_) {
        // Not in the simulation yet: the push still shows once it is.
        float seconds = mode == ForceMode2D::Force ? gameObject()->world()->clock().fixedDeltaTime : 1.0f;
        // With mass 2, a force of 10 over a 0.02 s step adds 0.1 to the velocity, an impulse of 10
        // adds 5. The lower bound on the mass prevents a division by zero.
        velocity_ += force * (seconds / std::max(mass_, 1e-4f));
        return;
    }
    // Box2D applies an accumulated force over exactly one step, then clears it.
    if (mode == ForceMode2D::Force) {
        // The true wakes a sleeping body, which would otherwise ignore the force.
        B(body_)->ApplyForceToCenter(b2c::ToB2(force), true);
    } else {
        B(body_)->ApplyLinearImpulseToCenter(b2c::ToB2(force), true);
    }
}

// Only records the target for PhysicsWorld; a second call before it is used replaces the first.
void Rigidbody2D::MovePosition(Vec2 position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

Vec2 Rigidbody2D::position() const {
    return body_ ? b2c::FromB2(B(body_)->GetPosition()) : transform().position().xy();
}

bool Rigidbody2D::IsAwake() const {
    return body_ && B(body_)->IsAwake();
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Of(*gameObject()->world()).EnableBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Find, not Of: disabling must not create a physics world just to take a body out of it.
    if (PhysicsWorld* p = PhysicsWorld::Find(*gameObject()->world())) p->DisableBody(*this);
}

void Rigidbody2D::OnDestroy() {
    if (PhysicsWorld* p = PhysicsWorld::Find(*gameObject()->world())) p->DestroyBody(*this);
}

}  // namespace eng
