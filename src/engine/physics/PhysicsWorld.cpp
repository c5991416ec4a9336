/*
 * Runs one world's Box2D simulation and keeps it in agreement with the scene's transforms in both
 * directions. A fixed step pushes changed layers, scales and poses into Box2D, steps it, writes
 * body poses back, re-tests tracked triggers and then lets the contacts be sent. Between steps,
 * rigid bodies and colliders enter, change and leave through the public methods, which edit the
 * lists in Impl and then flush queued exits. The synced poses and versions kept on the components
 * are what tells a move by the game from a move by the simulation.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {

using b2c::FromB2;
using b2c::ToB2;

// Takes the place of Box2D's default mask and group test, so the matrix alone decides which layers
// meet.
class LayerFilter final : public b2ContactFilter {
  public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return CollisionMatrix::Collide(b2c::LayerOf(a), b2c::LayerOf(b));
    }
};

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enum, which is treated as dynamic.
    return b2_dynamicBody;
}

// Rotation is the plain sum of the angles up the parents, not wrapped to a full turn, and scale is
// their product per axis.
struct Pose {
    Vec2 position;
    float rotation;  // degrees
    Vec3 scale;
};

/// A transform's world pose in one walk up its parents (its own getters walk them once each, and
/// turn by zero degrees the long way). Every pose the physics compares comes from here.
Pose WorldPose(const Transform& t) {
    Vec3 p = t.localPosition();
    Pose pose{{}, t.localRotation(), t.localScale()};
    for (const Transform* a = t.parent(); a; a = a->parent()) {
        const Vec3 s = a->localScale();
        const Vec3 o = a->localPosition();
        // Scale, then turn, then shift, as each parent does to its children. A local (1, 0) under
        // a parent at (3, 0) with scale 2 and a turn of 90 degrees becomes (2, 0), then (0, 2),
        // then (3, 2).
        float x = p.x * s.x, y = p.y * s.y;
        if (float r = a->localRotation(); r != 0) {
            float c = std::cos(r * kDeg2Rad), sn = std::sin(r * kDeg2Rad);
            float rx = x * c - y * sn;
            y = x * sn + y * c;
            x = rx;
            pose.rotation += r;
        }
        p = {x + o.x, y + o.y, p.z * s.z + o.z};
        pose.scale = Vec3::Scale(s, pose.scale);
    }
    pose.position = p.xy();
    return pose;
}

/// Area of a closed outline (either winding).
float OutlineArea(const std::vector<b2Vec2>& pts) {
    float twice = 0;
    // Each cross product is twice the signed area of a triangle with the origin, and the modulo
    // closes the outline. A unit square sums to 2 or -2, so its area is 1; an empty list gives 0.
    for (size_t i = 0; i < pts.size(); ++i) twice += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
    return std::fabs(twice) / 2;
}

/// Drops points closer than Box2D's welding distance to the one before them.
void Weld(std::vector<b2Vec2>& pts) {
    std::vector<b2Vec2> out;
    // Distance is taken from the last point kept, not the last one read, so a run of tiny steps
    // still adds up. With a slop of 0.005, points at 0, 0.003 and 0.006 leave 0 and 0.006.
    for (const b2Vec2& p : pts)
        if (out.empty() || b2DistanceSquared(out.back(), p) > b2_linearSlop * b2_linearSlop) out.push_back(p);
    pts = std::move(out);
}

}  // namespace

struct PhysicsWorld::Impl {
    // The filter and the dispatcher stand before the world, which holds raw pointers to both, so
    // they are destroyed after it.
    LayerFilter filter;
    ContactDispatcher contacts;
    b2World world{b2Vec2(0, 0)};
    PhysicsSettings settings;
    std::vector<Rigidbody2D*> bodies;    // bodies in the simulation
    std::vector<Collider2D*> colliders;  // colliders in the simulation
    std::vector<Collider2D*> waiting;    // enabled colliders whose shape has no size
    std::vector<Collider2D*> reshaped;   // scratch of BeforeStep
    // Raw pointers: a fixture must be unmarked before it is destroyed, or the re-test after the
    // step would read freed memory.
    std::vector<b2Fixture*> moved;       // fixtures of non-dynamic bodies to re-test for tracked triggers
    // Counts enabled bodies only. At zero the tracked trigger tests are skipped, so each change of
    // type or enabled state has to keep it right.
    int kinematicBodies = 0;             // kinematic bodies in the simulation
    uint64_t steps = 0;
    uint32_t matrixVersion = CollisionMatrix::version();

    Impl() {
        world.SetContactListener(&contacts);
        world.SetContactFilter(&filter);
    }

    // Removes in constant time by moving the last item into the gap, which relies on listIndex_
    // being the item's place in its list. Removing A from [A, B, C] leaves [C, B], so the order is
    // not kept and nobody may remove while looping over the list.
    template <class T>
    static void RemoveAt(std::vector<T*>& list, T& item) {
        size_t i = static_cast<size_t>(item.listIndex_);
        list[i] = list.back();
        list[i]->listIndex_ = static_cast<int>(i);
        list.pop_back();
        // Comes last because the item may itself be the last one, whose index was just written
        // again above.
        item.listIndex_ = -1;
    }

    void MarkMoved(b2Fixture* f) {
        if (std::find(moved.begin(), moved.end(), f) == moved.end()) moved.push_back(f);
    }
    void MarkMoved(b2Body* b) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) MarkMoved(f);
    }
    void Unmark(const b2Fixture* f) { std::erase(moved, f); }

    void ApplyMass(Rigidbody2D& rb) {
        b2Body* b = b2c::Body(rb.body_);
        if (b->GetType() != b2_dynamicBody) return;
        // Box2D works out mass, centre and inertia from the fixtures at density 1, and only the
        // mass is then replaced. Inertia scales by the same ratio: a shape of 2 square metres has
        // mass 2, so a set mass of 6 triples it.
        b->ResetMassData();
        b2MassData md;
        b->GetMassData(&md);
        // Box2D reads a mass of zero or less as 1 kg, hence the small floor.
        float mass = std::max(rb.mass_, 1e-4f);
        if (md.mass > 0) md.I *= mass / md.mass;
        md.mass = mass;
        b->SetMassData(&md);
    }

    void SetEnabled(Rigidbody2D& rb, bool enabled) {
        b2Body* b = b2c::Body(rb.body_);
        // Makes repeated calls harmless; without it a body could be listed or counted twice.
        if (b->IsEnabled() == enabled) return;
        if (enabled) {
            // The transform may have moved while the body was out (a pooled object placed again).
            Pose pose = WorldPose(rb.transform());
            rb.syncedPosition_ = pose.position;
            rb.syncedRotation_ = pose.rotation;
            rb.syncedVersion_ = rb.transform().poseVersion();
            // Placed before it is enabled, so that Box2D enters its fixtures at the new spot and
            // no contact starts at the old one.
            b->SetTransform(ToB2(rb.syncedPosition_), rb.syncedRotation_ * kDeg2Rad);
            b->SetEnabled(true);
            rb.listIndex_ = static_cast<int>(bodies.size());
            bodies.push_back(&rb);
            if (b->GetType() == b2_kinematicBody) ++kinematicBodies;
            if (b->GetType() != b2_dynamicBody) MarkMoved(b);
        } else {
            // Box2D ends only its own contacts when a body is disabled, so the tracked pairs and
            // marks are dropped by hand.
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                contacts.ForgetTracked(f);
                Unmark(f);
            }
            b->SetEnabled(false);
            RemoveAt(bodies, rb);
            if (b->GetType() == b2_kinematicBody) --kinematicBodies;
        }
    }

    bool ShouldSimulate(const Rigidbody2D& rb) const { return rb.simulated_ && rb.isActiveAndEnabled(); }

    void EnsureBody(Rigidbody2D& rb) {
        if (rb.body_) return;
        Pose pose = WorldPose(rb.transform());
        b2BodyDef def;
        def.type = ToB2(rb.bodyType_);
        rb.syncedPosition_ = pose.position;
        rb.syncedRotation_ = pose.rotation;
        rb.syncedVersion_ = rb.transform().poseVersion();
        def.position = ToB2(rb.syncedPosition_);
        def.angle = rb.syncedRotation_ * kDeg2Rad;
        def.linearVelocity = ToB2(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
        def.linearDamping = rb.linearDrag_;
        def.fixedRotation = rb.freezeRotation_;
        def.bullet = rb.bullet_;
        // Made disabled on purpose: SetEnabled below does the listing and counting, and would
        // return at once for a body that is already enabled.
        def.enabled = false;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
        rb.body_ = world.CreateBody(&def);
        ApplyMass(rb);
        SetEnabled(rb, ShouldSimulate(rb));
        // Colliders that were already in the simulation without this body now belong to it.
        for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>())
            if (c->fixture_ && c->body_ != &rb && c->FindRigidbody() == &rb) {
                // A fixture cannot change bodies, so it is made again on this one. Attach comes
                // back into EnsureBody, which returns at once because body_ is already set.
                Detach(*c);
                Attach(*c);
            }
    }

    bool CreateFixture(Collider2D& c, b2Body* body) {
        Collider2D::WorldShape shape;
        c.BuildWorldShape(shape);
        const b2Transform& xf = body->GetTransform();
        b2FixtureDef def;
        def.friction = c.material_.friction;
        def.restitution = c.material_.bounciness;
        // Box2D's default (1 m/s) would make slow bounces dead; a ball must keep its speed.
        def.restitutionThreshold = 0;
        def.density = 1;
        def.isSensor = c.isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.builtLayer_ = c.gameObject()->layer();
        // Holds the layer's number, not a bit for it: 32 layers would not fit in 16 bits.
        def.filter.categoryBits = static_cast<uint16>(CollisionMatrix::Clamp(c.builtLayer_));
        def.filter.maskBits = 0xFFFF;
        // Stored before the shape can be refused, because a waiting collider is tried again only
        // when its scale differs from this one.
        c.builtScale_ = WorldPose(c.transform()).scale;
        c.syncedVersion_ = c.transform().poseVersion();

        std::vector<b2Vec2> pts;
        // The shape comes in world space and the fixture needs the body's own. With an unturned
        // body at (10, 0), the point (10.5, 0) becomes (0.5, 0).
        for (Vec2 p : shape.points) pts.push_back(b2MulT(xf, ToB2(p)));
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        b2ChainShape chain;
        switch (shape.kind) {
            case Collider2D::WorldShape::Kind::Circle:
                // Written as a negation so that a NaN radius is refused too.
                if (!(shape.radius > b2_linearSlop)) return Refuse(c, "a circle of no size");
                circle.m_p = b2MulT(xf, ToB2(shape.center));
                circle.m_radius = shape.radius;
                def.shape = &circle;
                break;
            case Collider2D::WorldShape::Kind::Polygon:
                Weld(pts);
                // Checked after welding, which can take a valid list below three points. Box2D's
                // polygon asserts on such input instead of reporting it.
                if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices ||
                    OutlineArea(pts) < b2_linearSlop * b2_linearSlop)
                    return Refuse(c, "a polygon of no area");
                polygon.Set(pts.data(), static_cast<int32>(pts.size()));
                def.shape = &polygon;
                break;
            case Collider2D::WorldShape::Kind::Chain:
                Weld(pts);
                if (pts.size() < 2) return Refuse(c, "a line of no length");
                // A chain loop needs at least three vertices, and a single two-sided edge is
                // already solid from both sides.
                if (pts.size() == 2) {
                    edge.SetTwoSided(pts[0], pts[1]);
                    def.shape = &edge;
                } else {
                    // Box2D's chains are solid from one side only: walking the points there and back
                    // makes a thin loop that is solid from both.
                    std::vector<b2Vec2> loop(pts);
                    // Four points A B C D become the loop A B C D C B. Both ends are left out on
                    // the way back, since the loop closes itself; with at least three points i
                    // starts at 1 or more and stops before it could wrap below zero.
                    for (size_t i = pts.size() - 2; i >= 1; --i) loop.push_back(pts[i]);
                    chain.CreateLoop(loop.data(), static_cast<int32>(loop.size()));
                    def.shape = &chain;
                }
                break;
        }
        // Box2D copies the shape, so the local shapes may go out of scope.
        c.fixture_ = body->CreateFixture(&def);
        return c.fixture_ != nullptr;
    }

    static bool Refuse(const Collider2D& c, const char* what) {
        // A zero scale is an object popping in or out, not a fault worth a line.
        if (c.builtScale_.x != 0 && c.builtScale_.y != 0)
            LogWarning(std::string("Collider2D on '") + c.name() + "' left out of the physics: " + what);
        return false;
    }

    void Attach(Collider2D& c) {
        // A collider is either in the simulation, waiting or out; the first two have nothing to
        // attach.
        if (c.fixture_ || c.waiting_) return;
        Rigidbody2D* rb = c.FindRigidbody();
        b2Body* body;
        if (rb) {
            EnsureBody(*rb);
            if (c.fixture_) return;  // adopted while the body was made
            body = b2c::Body(rb->body_);
        } else {
            Pose pose = WorldPose(c.transform());
            c.syncedPosition_ = pose.position;
            c.syncedRotation_ = pose.rotation;
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(c.syncedPosition_);
            def.angle = c.syncedRotation_ * kDeg2Rad;
            body = world.CreateBody(&def);
            c.ownBody_ = body;
        }
        // On failure only a body made for this collider is destroyed. A rigid body's own body
        // stays, with whatever other fixtures it has.
        if (!CreateFixture(c, body)) {
            // Out of the simulation until its shape has a size again (a scale tween from zero).
            if (c.ownBody_) world.DestroyBody(body);
            c.ownBody_ = nullptr;
            c.waiting_ = true;
            waiting.push_back(&c);
            return;
        }
        c.body_ = rb;
        c.listIndex_ = static_cast<int>(colliders.size());
        colliders.push_back(&c);
        if (rb) {
            rb->colliders_.push_back(&c);
            // Adding the fixture made Box2D recompute the mass from densities, so the set mass is
            // put back.
            ApplyMass(*rb);
        }
        // Pairs with a dynamic body are reported by Box2D itself, so only fixtures on static and
        // kinematic bodies need the overlap test.
        if (body->GetType() != b2_dynamicBody && body->IsEnabled()) MarkMoved(b2c::Fixture(c.fixture_));
    }

    void Detach(Collider2D& c) {
        if (c.waiting_) {
            c.waiting_ = false;
            std::erase(waiting, &c);
        }
        if (!c.fixture_) return;
        b2Fixture* f = b2c::Fixture(c.fixture_);
        // Both calls need the fixture pointer and must come before DestroyFixture frees it.
        contacts.ForgetTracked(f);
        Unmark(f);
        f->GetBody()->DestroyFixture(f);  // Box2D ends the touching contacts (their exits are queued)
        c.fixture_ = nullptr;
        if (c.ownBody_) {
            world.DestroyBody(b2c::Body(c.ownBody_));
            c.ownBody_ = nullptr;
        }
        if (Rigidbody2D* rb = c.body_) {
            std::erase(rb->colliders_, &c);
            // The remaining fixtures gave the body a new mass in Box2D, so the set one is
            // restored.
            ApplyMass(*rb);
        }
        c.body_ = nullptr;
        RemoveAt(colliders, c);
    }

    /// Remakes the fixture from the collider's current shape, pose and flags.
    void Rebuild(Collider2D& c) {
        // Detach also clears the waiting flag, without which Attach would return early. A shape
        // that still has no size goes back to waiting.
        Detach(c);
        Attach(c);
    }

    void SetLayer(Collider2D& c) {
        b2Fixture* f = b2c::Fixture(c.fixture_);
        c.builtLayer_ = c.gameObject()->layer();
        b2Filter filter = f->GetFilterData();
        filter.categoryBits = static_cast<uint16>(CollisionMatrix::Clamp(c.builtLayer_));
        f->SetFilterData(filter);  // re-filters its contacts at the next step
        if (f->GetBody()->GetType() != b2_dynamicBody) MarkMoved(f);
    }

    void RefilterAll() {
        // Noted first so that one change of the matrix costs one pass, at the next step.
        matrixVersion = CollisionMatrix::version();
        for (Collider2D* c : colliders) {
            b2Fixture* f = b2c::Fixture(c->fixture_);
            // Existing contacts are flagged for a new filter test and the broad phase looks for
            // pairs again, so layers that may now touch can start to.
            f->Refilter();
            if (f->GetBody()->GetType() != b2_dynamicBody) MarkMoved(f);
        }
    }

    /// Static colliders follow their transforms; bodies whose transform was moved are teleported.
    void BeforeStep(float dt) {
        if (matrixVersion != CollisionMatrix::version()) RefilterAll();
        reshaped.clear();
        for (Collider2D* c : colliders) {
            // Checked on every step because it is compared directly, apart from the pose version.
            if (c->gameObject()->layer() != c->builtLayer_) SetLayer(*c);
            // Only a moved transform can have a new pose or scale.
            const uint64_t version = c->transform().poseVersion();
            if (version == c->syncedVersion_) continue;
            c->syncedVersion_ = version;
            Pose pose = WorldPose(c->transform());
            if (pose.scale != c->builtScale_) {
                // Only collected here: Rebuild removes from and adds to the lists being looped
                // over.
                reshaped.push_back(c);
                continue;
            }
            if (!c->ownBody_) continue;
            // A new version does not prove a new world pose, as a transform can be set to the
            // values it had. An equal pose leaves Box2D alone.
            if (pose.position == c->syncedPosition_ && pose.rotation == c->syncedRotation_) continue;
            c->syncedPosition_ = pose.position;
            c->syncedRotation_ = pose.rotation;
            b2c::Body(c->ownBody_)->SetTransform(ToB2(pose.position), pose.rotation * kDeg2Rad);
            if (kinematicBodies > 0) MarkMoved(b2c::Fixture(c->fixture_));
        }
        // A collider refused at scale 0 is picked up here once a tween has brought it to, say,
        // 0.2.
        for (Collider2D* c : waiting)
            if (WorldPose(c->transform()).scale != c->builtScale_) reshaped.push_back(c);
        for (Collider2D* c : reshaped) Rebuild(*c);
        for (Rigidbody2D* rb : bodies) {
            b2Body* b = b2c::Body(rb->body_);
            // A transform moved by the game since the body last agreed with it teleports the body.
            if (const uint64_t version = rb->transform().poseVersion(); version != rb->syncedVersion_) {
                rb->syncedVersion_ = version;
                Pose pose = WorldPose(rb->transform());
                Vec2 p = pose.position;
                // With rotation frozen, a turn of the transform is not passed on and the body
                // keeps its angle.
                float r = rb->freezeRotation_ ? rb->syncedRotation_ : pose.rotation;
                if (p != rb->syncedPosition_ || r != rb->syncedRotation_) {
                    rb->syncedPosition_ = p;
                    rb->syncedRotation_ = r;
                    b->SetTransform(ToB2(p), rb->freezeRotation_ ? b->GetAngle() : r * kDeg2Rad);
                    if (b->GetType() != b2_dynamicBody) MarkMoved(b);
                }
            }
            if (rb->hasMoveTarget_) {
                rb->hasMoveTarget_ = false;
                // Measured after any teleport above, so the move starts from where the body now
                // stands.
                b2Vec2 delta = ToB2(rb->moveTarget_) - b->GetPosition();
                // Box2D limits how far a body travels in one step (2 m by default) and does not
                // move static bodies by velocity, so both cases are placed directly.
                if (delta.LengthSquared() > b2_maxTranslationSquared || b->GetType() == b2_staticBody) {
                    b->SetTransform(ToB2(rb->moveTarget_), b->GetAngle());
                    if (b->GetType() != b2_dynamicBody) MarkMoved(b);
                } else {
                    rb->velocityBeforeMove_ = FromB2(b->GetLinearVelocity());
                    rb->restoreVelocity_ = true;
                    // The speed that covers the distance in one step: 0.1 m with dt 0.02 gives 5
                    // m/s. Moving by velocity lets the body meet things on its way, which a
                    // teleport would not.
                    b->SetLinearVelocity((1.0f / dt) * delta);
                }
            }
        }
    }

    /// Writes the bodies' poses to their transforms.
    void AfterStep() {
        for (Rigidbody2D* rb : bodies) {
            b2Body* b = b2c::Body(rb->body_);
            if (rb->restoreVelocity_) {
                rb->restoreVelocity_ = false;
                // The move's velocity lasted one step. What collisions did to it in that step is
                // dropped with it.
                b->SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
            }
            if (b->GetType() == b2_staticBody) continue;
            Transform& t = rb->transform();
            // Read before the transform is written, to tell later whether the game had already
            // moved it since the last sync.
            const uint64_t versionBefore = t.poseVersion();
            bool moved = false;
            Vec2 p = FromB2(b->GetPosition());
            // An exact comparison, so a body that did not move leaves its transform and pose
            // version untouched.
            if (p != rb->syncedPosition_) {
                if (t.parent()) {
                    t.SetPosition(Vec3(p.x, p.y, t.position().z));
                } else {
                    // Without a parent, local and world position are the same, and z is kept
                    // because the physics knows only x and y.
                    t.SetLocalPosition({p.x, p.y, t.localPosition().z});
                }
                moved = true;
            }
            if (!rb->freezeRotation_) {
                float degrees = b->GetAngle() * kRad2Deg;
                if (degrees != rb->syncedRotation_) {
                    t.SetRotation(degrees);
                    moved = true;
                }
            }
            if (moved) {
                // What the transform holds now (a parent's inverse may round): the next step compares
                // against exactly this.
                Pose pose = WorldPose(t);
                rb->syncedPosition_ = pose.position;
                if (!rb->freezeRotation_) rb->syncedRotation_ = pose.rotation;
                // Moved by the body alone: the body, and the colliders on this very object (whose
                // scale a move leaves), agree with the transform as it stands. A move by the game
                // during the step is still to be read.
                if (rb->syncedVersion_ == versionBefore) {
                    rb->syncedVersion_ = t.poseVersion();
                    for (Collider2D* c : rb->colliders_)
                        if (&c->transform() == &t && c->syncedVersion_ == versionBefore)
                            c->syncedVersion_ = t.poseVersion();
                }
            }
            // Marked after the step, in time for the trigger tests that OnFixedStep runs next.
            if (moved && b->GetType() == b2_kinematicBody) MarkMoved(b);
        }
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsSettings& PhysicsWorld::settings() {
    return impl_->settings;
}
// Points into impl_, so it is valid only as long as this object. Callers cast it back to b2World.
void* PhysicsWorld::native() const {
    return &impl_->world;
}
uint64_t PhysicsWorld::stepCount() const {
    return impl_->steps;
}

void PhysicsWorld::OnFrameStart() {
    impl_->contacts.Resume();
}

void PhysicsWorld::OnSceneUnload() {
    impl_->contacts.Suspend();
}

void PhysicsWorld::OnFixedStep(float dt) {
    Impl& m = *impl_;
    // Comes before BeginStep so that a refused step is neither counted nor left open without its
    // EndStep. It also keeps the division by dt in BeforeStep sound.
    if (!(dt > 0)) return;
    // Opened before BeforeStep, whose rebuilds can end contacts; those exits then wait for this
    // step's dispatch.
    m.contacts.BeginStep(++m.steps);
    m.BeforeStep(dt);
    m.world.Step(dt, m.settings.velocityIterations, m.settings.positionIterations);
    m.AfterStep();
    // Without a kinematic body no tracked pair can exist. The marks can be dropped untested,
    // because a kinematic body enabled later marks its own fixtures.
    if (m.kinematicBodies > 0)
        for (b2Fixture* f : m.moved) m.contacts.RefreshTracked(m.world, f);
    // Emptied before the events go out, so that marks made by a component's callback are kept for
    // the next step.
    m.moved.clear();
    m.contacts.EndStep();
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    return world.GetSystem<PhysicsWorld>();
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* p = Find(world)) return *p;
    // The system is made on first use, so a world that never touches physics has none.
    return *world.AddSystem(std::make_unique<PhysicsWorld>());
}

PhysicsWorld& PhysicsWorld::Get() {
    if (World* w = World::Current()) return Of(*w);
    // Only reached by a query with no world at all: answer from an empty physics.
    static PhysicsWorld orphan;
    static bool warned = false;
    if (!warned) LogError("Physics used without a world");
    warned = true;
    return orphan;
}

void PhysicsWorld::EnableBody(Rigidbody2D& rb) {
    if (!rb.body_) {
        // EnsureBody ends in SetEnabled itself, so both branches leave the body in or out as
        // ShouldSimulate says.
        impl_->EnsureBody(rb);
    } else {
        impl_->SetEnabled(rb, impl_->ShouldSimulate(rb));
    }
    impl_->contacts.FlushRemovals();
}

void PhysicsWorld::DisableBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // The body and its fixtures are kept, so enabling it again only has to place it.
    impl_->SetEnabled(rb, false);
    impl_->contacts.FlushRemovals();
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    Impl& m = *impl_;
    m.SetEnabled(rb, false);
    // Colliders that stay (only this component goes) become static or join a body further up.
    auto keep = rb.colliders_;
    // Loops over a copy, because Detach erases each collider from the body's own list.
    for (Collider2D* c : keep) m.Detach(*c);
    m.world.DestroyBody(b2c::Body(rb.body_));
    rb.body_ = nullptr;
    // Runs once the old body is gone. Colliders that are being destroyed or are disabled stay out.
    for (Collider2D* c : keep)
        if (c->gameObject()->IsAlive() && c->IsAlive() && c->isActiveAndEnabled()) m.Attach(*c);
    m.contacts.FlushRemovals();
}

void PhysicsWorld::UpdateBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    Impl& m = *impl_;
    b2Body* b = b2c::Body(rb.body_);
    b2BodyType type = ToB2(rb.bodyType_);
    if (b->GetType() != type) {
        // Enabled means listed and counted, so the kinematic count changes only for bodies in the
        // simulation.
        bool listed = b->IsEnabled();
        if (listed && b->GetType() == b2_kinematicBody) --m.kinematicBodies;
        // Whether a pair is tracked depends on the body types, so the old pairs end here and the
        // new type is tested afresh.
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            m.contacts.ForgetTracked(f);
            m.Unmark(f);
        }
        b->SetType(type);  // Box2D ends the body's contacts
        if (listed && type == b2_kinematicBody) ++m.kinematicBodies;
        if (listed && type != b2_dynamicBody) m.MarkMoved(b);
    }
    b->SetFixedRotation(rb.freezeRotation_);
    b->SetBullet(rb.bullet_);
    b->SetLinearDamping(rb.linearDrag_);
    // Needed after SetType and SetFixedRotation, which recompute the mass from the fixtures when
    // they change something.
    m.ApplyMass(rb);
    m.SetEnabled(rb, m.ShouldSimulate(rb));
    m.contacts.FlushRemovals();
}

void PhysicsWorld::AttachCollider(Collider2D& c) {
    impl_->Attach(c);
    // Attaching can first create a rigid body that takes over other colliders, and their remade
    // fixtures may have queued exits.
    impl_->contacts.FlushRemovals();
}

void PhysicsWorld::DetachCollider(Collider2D& c) {
    impl_->Detach(c);
    impl_->contacts.FlushRemovals();
}

void PhysicsWorld::RebuildCollider(Collider2D& c) {
    // A collider that is out has nothing to remake; its current values are read when it is
    // attached.
    if (!c.fixture_ && !c.waiting_) return;
    impl_->Rebuild(c);
    impl_->contacts.FlushRemovals();
}

}  // namespace eng
