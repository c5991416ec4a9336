/*
 * Forwards a component's requests to the world that its game object belongs to: activation,
 * routines and timers. The component itself holds only its flags, and passes itself along as the
 * owner so that its routines and timers can be stopped or queried together. These calls follow
 * gameObject_, so they work only after GameObject::Attach has set it, not in a constructor.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World* w = gameObject_->world();
    // On an inactive object or before Awake only the flag is stored, and no activation call is
    // made here.
    if (!gameObject_->activeInHierarchy() || !awakened_) return;
    if (value) {
        w->Activate(this);
    } else {
        w->Deactivate(this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Like the engines this mirrors, a routine cannot start on an inactive object.
    if (!gameObject_->activeInHierarchy() || !IsAlive()) return {};
    return gameObject_->world()->routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    // Id 0 marks an empty handle, so stopping twice through the same handle does nothing the
    // second time.
    if (handle.id() != 0) gameObject_->world()->routines().Stop(handle.id());
    handle.Reset();
}

void Component::StopAllCoroutines() { gameObject_->world()->routines().StopAll(this); }

void Component::Invoke(std::function<void()> fn, float delay, std::string_view name) {
    gameObject_->world()->timers().Add(this, std::move(fn), delay, 0, std::string(name));
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float rate, std::string_view name) {
    // A zero or negative rate becomes 0.0001, because Invoke passes 0 as the interval for a timer
    // that fires once.
    gameObject_->world()->timers().Add(this, std::move(fn), delay, rate > 0 ? rate : 1e-4f, std::string(name));
}

void Component::CancelInvoke() { gameObject_->world()->timers().Cancel(this); }
void Component::CancelInvoke(std::string_view name) { gameObject_->world()->timers().Cancel(this, name); }
bool Component::IsInvoking() const { return gameObject_->world()->timers().IsPending(this); }
bool Component::IsInvoking(std::string_view name) const {
    return gameObject_->world()->timers().IsPending(this, name);
}

}  // namespace eng
