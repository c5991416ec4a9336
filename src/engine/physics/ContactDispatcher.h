#pragma once
// Engine internal. Buffers Box2D's contact begin/end callbacks during the step, keeps the pairs that
// touch, and after the step sends enter, stay and exit to the components of both objects. Trigger
// pairs that Box2D does not report (a kinematic body against a trigger on a static or kinematic body)
// are tracked here by overlap tests of the fixtures that moved.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/Collision2D.h"
#include "engine/scene/Object.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

class ContactDispatcher final : public b2ContactListener {
  public:
    ContactDispatcher();
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// A physics step starts: exits caused by removals wait for its dispatch.
    void BeginStep(uint64_t step);
    /// Sends what the step queued, then the stays of the pairs that touched before it.
    void EndStep();
    /// Sends queued exits of removed colliders now, unless a step or a dispatch is running.
    void FlushRemovals();
    /// Scene unload: nothing is sent until Resume; pairs end silently as their fixtures go.
    void Suspend();
    void Resume();

    /// Recomputes the tracked trigger pairs of a fixture on a non-dynamic body.
    void RefreshTracked(b2World& world, b2Fixture* fixture);
    /// A fixture is about to leave the simulation or change hands: its tracked pairs end (Box2D ends
    /// its own contacts itself).
    void ForgetTracked(const b2Fixture* fixture);

  private:
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        b2Fixture* a;
        b2Fixture* b;
        b2Contact* contact;  // null for a tracked trigger pair
        uint64_t began;
        bool trigger;
        bool live;
    };
    struct Side {
        Ref<Collider2D> collider;
        Ref<Rigidbody2D> body;
    };
    struct Event {
        Kind kind;
        bool trigger;
        Side a, b;
        Vec2 normal;            // from a towards b
        Vec2 relativeVelocity;  // b's velocity minus a's
        int pointCount;
        Vec2 points[b2_maxManifoldPoints];
    };

    static Side SideOf(const b2Fixture* f);
    /// The contact hooks of the objects a fixture's events go to.
    static uint8_t HooksOf(const b2Fixture* f);
    static Event MakeEvent(Kind kind, const Pair& pair);
    void Queue(Kind kind, const Pair& pair);
    void End(Pair& pair);
    void DrainQueue();
    void Send(const Event& e);
    void Deliver(const Event& e, const Side& self, const Side& other, Vec2 normal, Vec2 relativeVelocity);

    std::vector<Pair> pairs_;
    std::vector<Event> queue_;
    std::vector<b2Fixture*> overlaps_;  // scratch of RefreshTracked
    Collision2D collision_;             // reused for every callback
    int holds_ = 0;
    bool dispatching_ = false;
    bool suspended_ = false;
    uint64_t step_ = 0;
};

}  // namespace eng
