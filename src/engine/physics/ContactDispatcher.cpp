/*
 * Turns Box2D contacts into enter, stay and exit callbacks, sent once the step is over so that
 * handlers run outside the solver. Pairs come from two sources: contacts that Box2D reports, and
 * tracked trigger pairs between non-dynamic bodies, which RefreshTracked finds by overlap queries.
 * Both go into one pair list, and a pair's begin and end each queue an event holding a snapshot of
 * the contact. EndStep drains the queue, sends the stays, drains again for exits the stay handlers
 * caused, and only then erases ended pairs.
 */
#include "engine/physics/ContactDispatcher.h"

#include <algorithm>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

using b2c::ColliderOf;
using b2c::FromB2;

Vec2 VelocityAt(const b2Body* body, b2Vec2 point) {
    return FromB2(body->GetLinearVelocityFromWorldPoint(point));
}

/// Whether a pair of fixtures on two non-dynamic bodies reports as a trigger pair.
bool TrackedPair(const b2Fixture* f, const b2Fixture* g) {
    const b2Body* bf = f->GetBody();
    const b2Body* bg = g->GetBody();
    if (f == g || bf == bg) return false;
    // Box2D makes contacts only when at least one body is dynamic, so such pairs already arrive
    // through BeginContact; tracking them here too would report them twice.
    if (bf->GetType() == b2_dynamicBody || bg->GetType() == b2_dynamicBody) return false;
    if (bf->GetType() != b2_kinematicBody && bg->GetType() != b2_kinematicBody) return false;
    if (!f->IsSensor() && !g->IsSensor()) return false;
    return CollisionMatrix::Collide(b2c::LayerOf(f), b2c::LayerOf(g));
}

bool Overlap(const b2Fixture* f, const b2Fixture* g) {
    const b2Shape* sf = f->GetShape();
    const b2Shape* sg = g->GetShape();
    for (int i = 0; i < sf->GetChildCount(); ++i)
        for (int j = 0; j < sg->GetChildCount(); ++j)
            if (b2TestOverlap(sf, i, sg, j, f->GetBody()->GetTransform(), g->GetBody()->GetTransform()))
                return true;
    return false;
}

class OverlapQuery final : public b2QueryCallback {
  public:
    OverlapQuery(const b2Fixture* self, std::vector<b2Fixture*>& out) : self_(self), out_(out) {}
    bool ReportFixture(b2Fixture* g) override {
        // A chain has one box per child and the query runs once for each child of the own shape,
        // so the same fixture can turn up several times.
        if (TrackedPair(self_, g) && std::find(out_.begin(), out_.end(), g) == out_.end() &&
            Overlap(self_, g))
            out_.push_back(g);
        return true;
    }

  private:
    const b2Fixture* self_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace

ContactDispatcher::ContactDispatcher() {
    pairs_.reserve(256);
    queue_.reserve(256);
    collision_.contacts.reserve(b2_maxManifoldPoints);
}

uint8_t ContactDispatcher::HooksOf(const b2Fixture* f) {
    uint8_t hooks = 0;
    if (const Collider2D* c = ColliderOf(f)) hooks |= c->gameObject()->contactHooks();
    if (const Rigidbody2D* rb = b2c::RigidbodyOf(f)) hooks |= rb->gameObject()->contactHooks();
    return hooks;
}

ContactDispatcher::Side ContactDispatcher::SideOf(const b2Fixture* f) {
    return {ColliderOf(f), b2c::RigidbodyOf(f)};
}

ContactDispatcher::Event ContactDispatcher::MakeEvent(Kind kind, const Pair& pair) {
    Event e{kind, pair.trigger, SideOf(pair.a), SideOf(pair.b), {}, {}, 0, {}};
    const b2Body* ba = pair.a->GetBody();
    const b2Body* bb = pair.b->GetBody();
    e.relativeVelocity = FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
    // An exit, a trigger or a pair without a contact carries no points, and its velocity stays the
    // difference of the bodies' centre velocities.
    if (kind == Kind::Exit || pair.trigger || !pair.contact) return e;
    b2WorldManifold wm;
    pair.contact->GetWorldManifold(&wm);
    e.normal = FromB2(wm.normal);
    e.pointCount = pair.contact->GetManifold()->pointCount;
    for (int i = 0; i < e.pointCount; ++i) e.points[i] = FromB2(wm.points[i]);
    // Measured at the first contact point, so a body's spin counts: one turning in place still has
    // a speed at its rim.
    if (e.pointCount > 0) e.relativeVelocity = VelocityAt(bb, wm.points[0]) - VelocityAt(ba, wm.points[0]);
    return e;
}

void ContactDispatcher::Queue(Kind kind, const Pair& pair) {
    if (!suspended_) queue_.push_back(MakeEvent(kind, pair));
}

void ContactDispatcher::End(Pair& pair) {
    // The pair is only marked here, because callers are looping over the list; EndStep erases it.
    pair.live = false;
    Queue(Kind::Exit, pair);
}

void ContactDispatcher::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    pairs_.push_back({a, b, contact, step_, a->IsSensor() || b->IsSensor(), true});
    // Captured now, before the solver turns the bodies away from each other.
    Queue(Kind::Enter, pairs_.back());
}

void ContactDispatcher::EndContact(b2Contact* contact) {
    // Ended pairs stay in the list until EndStep, and Box2D may reuse a contact's address, so only
    // a live pair may match.
    for (Pair& p : pairs_)
        if (p.live && p.contact == contact) {
            End(p);
            return;
        }
}

void ContactDispatcher::BeginStep(uint64_t step) {
    ++holds_;
    step_ = step;
}

void ContactDispatcher::EndStep() {
    --holds_;
    // With several holds open, only the last EndStep sends; until then events pile up in the
    // queue.
    if (holds_ > 0 || dispatching_) return;
    dispatching_ = true;
    DrainQueue();
    // Handlers only end pairs (new ones begin inside steps), so indices stay valid.
    for (size_t i = 0; i < pairs_.size(); ++i) {
        const Pair& p = pairs_[i];
        // A pair begun in this step has just had its enter; its stays start with the next step.
        if (!p.live || p.began == step_) continue;
        const uint8_t hook = p.trigger ? Component::kTriggerStay : Component::kCollisionStay;
        if (!(HooksOf(p.a) & hook) && !(HooksOf(p.b) & hook)) continue;
        Send(MakeEvent(Kind::Stay, p));
    }
    DrainQueue();
    dispatching_ = false;
    std::erase_if(pairs_, [](const Pair& p) { return !p.live; });
}

void ContactDispatcher::FlushRemovals() {
    // During a step or a running dispatch the exits stay queued, and EndStep or the running drain
    // sends them.
    if (holds_ > 0 || dispatching_) return;
    dispatching_ = true;
    DrainQueue();
    dispatching_ = false;
}

void ContactDispatcher::Suspend() {
    // Pairs are still added and ended while suspended, but their events are dropped, not delayed:
    // Resume brings none of them back.
    suspended_ = true;
    queue_.clear();
}

void ContactDispatcher::Resume() {
    suspended_ = false;
}

void ContactDispatcher::DrainQueue() {
    // A handler may queue more (an exit of a collider it disabled): those go out in this pass too.
    for (size_t i = 0; i < queue_.size(); ++i) {
        // A copy, since a handler's new event can make the queue reallocate and leave a reference
        // dangling.
        Event e = queue_[i];
        Send(e);
    }
    queue_.clear();
}

void ContactDispatcher::Send(const Event& e) {
    // Box2D's normal points from a to b, and each side wants it pointing towards itself, so it is
    // flipped for a. The velocity is b's minus a's: with a falling at (0, -5) onto a resting b it
    // is (0, 5), which a receives as it is and b receives as (0, -5).
    Deliver(e, e.a, e.b, -e.normal, e.relativeVelocity);
    Deliver(e, e.b, e.a, e.normal, -e.relativeVelocity);
}

void ContactDispatcher::Deliver(const Event& e, const Side& self, const Side& other, Vec2 normal,
                                Vec2 relativeVelocity) {
    Collider2D* selfCollider = self.collider.get();
    Collider2D* otherCollider = other.collider.get();
    if (!selfCollider || !otherCollider) return;
    // The collider's object and the body's object both hear the event; the comparison below keeps
    // one object that is both from being called twice.
    GameObject* targets[2] = {selfCollider->gameObject(), nullptr};
    if (Rigidbody2D* rb = self.body.get(); rb && rb->gameObject() != targets[0])
        targets[1] = rb->gameObject();

    if (!e.trigger) {
        Rigidbody2D* otherBody = other.body.get();
        collision_.gameObject = otherBody ? otherBody->gameObject() : otherCollider->gameObject();
        collision_.collider = otherCollider;
        collision_.otherCollider = selfCollider;
        collision_.rigidbody = otherBody;
        collision_.relativeVelocity = relativeVelocity;
        collision_.contacts.clear();
        for (int i = 0; i < e.pointCount; ++i) collision_.contacts.push_back({e.points[i], normal});
    }
    uint8_t hook = 0;
    switch (e.kind) {
        case Kind::Enter:
            hook = e.trigger ? Component::kTriggerEnter : Component::kCollisionEnter;
            break;
        case Kind::Stay:
            hook = e.trigger ? Component::kTriggerStay : Component::kCollisionStay;
            break;
        case Kind::Exit:
            hook = e.trigger ? Component::kTriggerExit : Component::kCollisionExit;
            break;
    }
    for (GameObject* target : targets) {
        if (!target || !(target->contactHooks() & hook)) continue;
        const auto& components = target->components();
        // Index loop: a handler may add components; none goes away before the end of the frame.
        for (size_t i = 0; i < components.size(); ++i) {
            // Checked again before each component, as the previous handler may have deactivated or
            // destroyed the object.
            if (!target->IsAlive() || !target->activeInHierarchy()) break;
            Component* c = components[i].get();
            if (!(c->contactHooks() & hook) || !c->IsAlive() || !c->enabled()) continue;
            switch (e.kind) {
                case Kind::Enter:
                    e.trigger ? c->OnTriggerEnter2D(otherCollider) : c->OnCollisionEnter2D(collision_);
                    break;
                case Kind::Stay:
                    e.trigger ? c->OnTriggerStay2D(otherCollider) : c->OnCollisionStay2D(collision_);
                    break;
                case Kind::Exit:
                    e.trigger ? c->OnTriggerExit2D(otherCollider) : c->OnCollisionExit2D(collision_);
                    break;
            }
        }
    }
}

void ContactDispatcher::RefreshTracked(b2World& world, b2Fixture* fixture) {
    overlaps_.clear();
    OverlapQuery query(fixture, overlaps_);
    for (int i = 0; i < fixture->GetShape()->GetChildCount(); ++i)
        world.QueryAABB(&query, fixture->GetAABB(i));
    for (Pair& p : pairs_) {
        if (!p.live || p.contact || (p.a != fixture && p.b != fixture)) continue;
        b2Fixture* other = p.a == fixture ? p.b : p.a;
        auto it = std::find(overlaps_.begin(), overlaps_.end(), other);
        if (it == overlaps_.end()) {
            End(p);
        } else {
            overlaps_.erase(it);  // still touching: nothing to send
        }
    }
    // What is left in the list had no live tracked pair before, so these are new overlaps.
    for (b2Fixture* other : overlaps_) {
        pairs_.push_back({fixture, other, nullptr, step_, true, true});
        Queue(Kind::Enter, pairs_.back());
    }
}

// Box2D ends its own contacts when a fixture is destroyed, but tracked pairs have none, so they
// are ended here. This has to run while the fixture still exists, because the exit event reads its
// body and collider.
void ContactDispatcher::ForgetTracked(const b2Fixture* fixture) {
    for (Pair& p : pairs_)
        if (p.live && !p.contact && (p.a == fixture || p.b == fixture)) End(p);
}

}  // namespace eng
