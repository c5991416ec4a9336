/*
 * Keeps delayed calls in a vector and fires the due ones from Tick. Cancelling only marks a timer,
 * so callbacks may cancel or add timers while Tick walks by index; marked entries are erased at
 * its end.
 */
#include "engine/time/Timers.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace eng {

void TimerManager::Add(Component* owner, std::function<void()> fn, float delay, float rate, std::string name) {
    // At game time 10 a delay of 2 gives a due time of 12; a negative delay counts as 0.
    timers_.push_back({++nextId_, owner, Ref<Component>(owner), std::move(fn), World::Current()->clock().time + std::max(0.0f, delay),
                       rate, std::move(name)});
}

void TimerManager::Cancel(const Component* owner) {
    for (auto& t : timers_)
        if (t.owner == owner) t.cancelled = true;
}

void TimerManager::Cancel(const Component* owner, std::string_view name) {
    for (auto& t : timers_)
        if (t.owner == owner && t.name == name) t.cancelled = true;
}

bool TimerManager::IsPending(const Component* owner) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.owner == owner && !t.cancelled && t.ownerRef; });
}

bool TimerManager::IsPending(const Component* owner, std::string_view name) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return t.owner == owner && t.name == name && !t.cancelled && t.ownerRef;
    });
}

void TimerManager::Tick(double now) {
    constexpr double kEpsilon = 1e-5;
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (timers_[i].cancelled) continue;
        if (!timers_[i].ownerRef) {
            timers_[i].cancelled = true;
            continue;
        }
        if (timers_[i].due > now + kEpsilon) continue;
        auto fn = timers_[i].fn;  // the call may add timers and move the vector
        // Updated before the call, so a callback that cancels its own timer has the last word. The
        // rate is added to the due time, not to now, to avoid drift: due 12 with rate 0.5 becomes
        // 12.5 even when fired at 12.1.
        if (timers_[i].rate > 0) {
            timers_[i].due += timers_[i].rate;
        } else {
            timers_[i].cancelled = true;
        }
        fn();
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

}  // namespace eng
