#pragma once
// Base of the game's long-lived services: one live instance per type, reached through Instance().
// The first copy to wake up is kept; a later copy gives way by destroying its own object. A copy at
// the root of its scene survives scene loads; one under a parent lives and dies with its scene, and
// the next scene's copy takes over because a destroyed instance reads as absent.
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace sv {

template <class T>
class Singleton : public eng::Component {
  public:
    /// The live instance, or null when there is none or it has been destroyed.
    static T* Instance() {
        T* held = instance_.get();
        return held && held->IsAlive() && held->gameObject()->IsAlive() ? held : nullptr;
    }

    /// Holds value unless a live instance is already held; a newcomer destroys its own object and is
    /// inert from then on (no OnEnable, Start or Update).
    static void SetInstance(T* value) {
        if (!value) return;
        if (!Instance()) {
            instance_ = value;
            eng::GameObject* go = value->gameObject();
            if (go && !go->transform().parent()) go->world()->DontDestroyOnLoad(go);
        } else if (Instance() != value) {
            if (eng::GameObject* go = value->gameObject()) {
                go->world()->Destroy(value);
                go->world()->Destroy(go);
            }
        }
    }

    /// The single-instance step; the subclass's own set-up follows in OnAwake, in the kept copy only.
    void Awake() final {
        SetInstance(static_cast<T*>(this));
        if (Instance() == this) OnAwake();
    }

  protected:
    /// Creation-time set-up of the service, run after the single-instance step.
    virtual void OnAwake() {}

  private:
    static inline eng::Ref<T> instance_;
};

}  // namespace sv
