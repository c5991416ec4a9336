/*
 * Runs coroutines a frame at a time. Start takes over a routine's handle and runs it at once up to
 * its first wait; a co_await stores its condition or nested routine in the promise, and Tick later
 * calls Advance to test it and resume the coroutine. Nested routines form a chain through child,
 * in which the innermost one holds the wait being tested. Stopping a routine during a tick only
 * marks its entry, and Compact destroys the coroutine frame afterwards. A current world must exist
 * when waits are set or tested, since its clock is read.
 */
#include "engine/time/Routine.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace eng {
namespace {
const Clock& CurrentClock() { return World::Current()->clock(); }

// A wait ends within this much of its target, so float steps that add up to the wait end on time.
constexpr double kTimeEpsilon = 1e-5;

// Destroys a routine and the nested ones it awaits, outermost first. The child handle is read
// before destroy() because the promise lives in the frame being freed.
void DestroyChain(Routine::Handle h) {
    while (h) {
        Routine::Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}

/// Advances one routine (and the routine it awaits); true when it has finished.
bool Advance(Routine::Handle h) {
    auto& p = h.promise();
    if (p.child) {
        // The innermost routine is tested first. When it finishes, its frame is freed and the
        // parent resumes in this same call, so a nested routine's end costs no extra frame.
        if (!Advance(p.child)) return false;
        p.child.destroy();
        p.child = {};
    } else {
        const Clock& clock = CurrentClock();
        // A wait set in frame 10 is first tested in frame 11, so even a zero-second wait yields
        // for a frame.
        if (clock.frameCount <= p.setFrame) return false;
        switch (p.wait) {
            case Routine::WaitKind::Seconds:
                if (clock.time + kTimeEpsilon < p.resumeAt) return false;
                break;
            case Routine::WaitKind::Realtime:
                if (clock.unscaledTime + kTimeEpsilon < p.resumeAt) return false;
                break;
            case Routine::WaitKind::Until:
                if (!p.until()) return false;
                break;
            case Routine::WaitKind::Frame:
            case Routine::WaitKind::None:
                break;
        }
    }
    // Cleared before resuming, because the coroutine may set its next wait during resume() and
    // clearing afterwards would erase it.
    p.wait = Routine::WaitKind::None;
    p.until = nullptr;
    h.resume();
    return h.done();
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Rethrows to find the exception's type, then swallows it. The coroutine goes on to its final
    // suspension, so done() turns true and an awaiting parent continues as after a normal end.
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        LogError("routine stopped by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Seconds;
    // With the clock at 2.0 and a wait of 0.5, resumeAt is 2.5 and Advance lets the routine go on
    // at the first later frame that reaches it.
    resumeAt = CurrentClock().time + w.seconds;
    setFrame = CurrentClock().frameCount;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::Realtime;
    resumeAt = CurrentClock().unscaledTime + w.seconds;
    setFrame = CurrentClock().frameCount;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    setFrame = CurrentClock().frameCount;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    until = std::move(w.predicate);
    setFrame = CurrentClock().frameCount;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = WaitKind::Until;
    // Stored as an Until wait with the predicate negated, so Advance needs no separate case.
    until = [pred = std::move(w.predicate)] { return !pred(); };
    setFrame = CurrentClock().frameCount;
    return {};
}

// Moves ownership of the frame to the awaiter; otherwise the nested Routine's destructor would
// destroy it while it is still awaited.
Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    return ChildAwaiter{nested.Release()};
}

// Runs the child up to its first wait. Returning false resumes the parent immediately, which
// happens when the child is empty or finishes without waiting; otherwise the parent keeps the
// handle for Advance.
bool Routine::promise_type::ChildAwaiter::await_suspend(Handle parent) {
    if (!child) return false;
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;
    }
    parent.promise().child = child;
    return true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) DestroyChain(handle_);
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) DestroyChain(handle_);
}

bool RoutineHandle::IsRunning() const {
    World* w = World::Current();
    // Id 0 means no routine: the scheduler increments its counter before use, so the first id is
    // 1.
    return id_ != 0 && w && w->routines().IsRunning(id_);
}

// The raw owner pointer serves only as a key to compare, while ownerRef tells whether the
// component still exists. The ticking flag is also set during a routine's first run in Start.
struct RoutineScheduler::Impl {
    struct Entry {
        uint64_t id;
        const Component* owner;
        Ref<Component> ownerRef;
        Routine::Handle handle;
        bool stopped = false;
    };
    std::vector<Entry> entries;
    uint64_t nextId = 0;
    bool ticking = false;

    void Kill(Entry& e) {
        if (e.stopped) return;
        e.stopped = true;
        // Destroying a running routine from inside itself is deferred to the end of the tick.
        if (!ticking) {
            DestroyChain(e.handle);
            e.handle = {};
        }
    }
    void Compact() {
        std::erase_if(entries, [](Entry& e) {
            if (!e.stopped) return false;
            // A handle is still set here when the entry was stopped while ticking; Kill has
            // already destroyed and cleared the others.
            if (e.handle) DestroyChain(e.handle);
            return true;
        });
    }
};

RoutineScheduler::RoutineScheduler() : impl_(std::make_unique<Impl>()) {}
RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = ++impl_->nextId;
    // Registered before the first run so the routine can stop itself or be stopped by what it calls.
    impl_->entries.push_back({id, owner, Ref<Component>(owner), h, false});
    // The old value is restored, so a Start made from inside a running routine leaves the cleanup
    // to the outer call.
    bool wasTicking = impl_->ticking;
    impl_->ticking = true;
    h.resume();
    impl_->ticking = wasTicking;
    // Looked up again by id because the first run may have started more routines and moved the
    // vector. A routine that finished already is marked stopped, so its returned handle reads as
    // not running.
    for (auto& e : impl_->entries)
        if (e.id == id) {
            if (h.done()) e.stopped = true;
            break;
        }
    if (!wasTicking) impl_->Compact();
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& e : impl_->entries)
        if (e.id == id) impl_->Kill(e);
    if (!impl_->ticking) impl_->Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : impl_->entries)
        if (e.owner == owner) impl_->Kill(e);
    if (!impl_->ticking) impl_->Compact();
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    for (auto& e : impl_->entries)
        if (e.id == id) return !e.stopped;
    return false;
}

void RoutineScheduler::Tick() {
    size_t count = impl_->entries.size();  // routines started during the tick wait for the next one
    impl_->ticking = true;
    for (size_t i = 0; i < count; ++i) {
        auto& entries = impl_->entries;
        if (entries[i].stopped) continue;
        Component* owner = entries[i].ownerRef.get();
        // An inactive owner ends the routine for good rather than pausing it; activating the
        // object again does not bring it back.
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            entries[i].stopped = true;
            continue;
        }
        Routine::Handle h = entries[i].handle;
        uint64_t id = entries[i].id;
        bool finished = Advance(h);
        // The vector may have grown while the routine ran; find the entry again by index and id.
        if (finished && impl_->entries[i].id == id) impl_->entries[i].stopped = true;
    }
    impl_->ticking = false;
    impl_->Compact();
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& e : impl_->entries)
        if (!e.stopped) ++n;
    return n;
}

void RoutineScheduler::Clear() {
    for (auto& e : impl_->entries) e.stopped = true;
    impl_->ticking = false;
    impl_->Compact();
}

}  // namespace eng
