#pragma once
// Delayed and repeated calls in game time, owned by a component. They fire even while the owner's
// object is inactive (the game relies on it) and end when the owner is destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace eng {

class Component;

class TimerManager {
public:
    void Add(Component* owner, std::function<void()> fn, float delay, float rate, std::string name);
    void Cancel(const Component* owner);
    void Cancel(const Component* owner, std::string_view name);
    bool IsPending(const Component* owner) const;
    bool IsPending(const Component* owner, std::string_view name) const;
    /// Fires every timer due by the current game time; timers added during the tick wait for the next.
    void Tick(double now);
    void Clear() { timers_.clear(); }
    size_t Count() const { return timers_.size(); }

private:
    struct Timer {
        uint64_t id;
        const Component* owner;
        Ref<Component> ownerRef;
        std::function<void()> fn;
        double due;
        float rate;  // <= 0: fires once
        std::string name;
        bool cancelled = false;
    };
    std::vector<Timer> timers_;
    uint64_t nextId_ = 0;
};

}  // namespace eng
