#pragma once
// Routines: C++20 coroutines owned by a component and ticked once a frame.
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds{0.5f}; } }
// Waits: WaitForSeconds (game time), WaitForSecondsRealtime, NextFrame, WaitUntil, or another Routine
// (it starts at once and the caller goes on when it ends). Routines are member functions or free
// functions taking their arguments by value: a capturing lambda's captures die at the first wait.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace eng {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, Realtime, Frame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;      // clock value at which a timed wait ends
        uint64_t setFrame = 0;    // frame the wait began in; it is checked from the next frame on
        std::function<bool()> until;
        Handle child;             // a nested routine being awaited

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        struct ChildAwaiter {
            Handle child;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(Handle parent);
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& nested);
        ChildAwaiter await_transform(Routine& nested) { return await_transform(std::move(nested)); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Refers to a started routine; reads as finished once it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { id_ = 0; }

private:
    uint64_t id_ = 0;
};

class Component;

/// Runs the routines of one world.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component* owner);
    bool IsRunning(uint64_t id) const;
    /// Advances every routine that was running when the tick began.
    void Tick();
    size_t Count() const;
    void Clear();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
