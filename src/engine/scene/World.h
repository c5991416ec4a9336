#pragma once
// The tree of game objects and the driver of their lifecycle: creation, enabling, first start,
// per-frame and per-physics-step hooks in execution order, deferred destruction, scene loading.
// One world is current at a time (the game's, or a test's); components reach it through their object.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"

namespace eng {

/// A part of the engine that takes part in the frame (physics, rendering, pointer events, audio).
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    /// Before the fixed steps: input and pointer events.
    virtual void OnFrameStart() {}
    /// One physics step, after every component's FixedUpdate.
    virtual void OnFixedStep(float /*dt*/) {}
    /// After LateUpdate: draw.
    virtual void OnRender() {}
    /// An object is about to be destroyed (and its components with it).
    virtual void OnObjectDestroyed(GameObject* /*object*/) {}
    /// A scene is about to be replaced.
    virtual void OnSceneUnload() {}
};

using SceneBuilder = std::function<void(class World&)>;

/// A scene load in progress; isDone turns true in the frame the new scene is built.
struct AsyncOperation {
    std::string sceneName;
    bool isDone = false;
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world being run (the last one made that still exists).
    static World* Current();

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject* CreateGameObject(std::string name, GameObject* parent) {
        return CreateGameObject(std::move(name), parent ? &parent->transform() : nullptr);
    }
    /// Marks the object (with its children) or component for destruction at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    /// Keeps a root object (and its children) alive across scene loads.
    void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent(const GameObject* object) const;
    /// First live object with this name, active or not.
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return objects_.size(); }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (o->IsAlive() && (includeInactive || o->activeInHierarchy()))
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (o->IsAlive() && (includeInactive || o->activeInHierarchy()))
                for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }

    // Scenes, built in code and loaded by name.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Replaces the current scene at the start of the next frame.
    std::shared_ptr<AsyncOperation> LoadScene(std::string name);
    const std::string& activeScene() const { return activeScene_; }
    /// Builds a scene now (start-up, tests): the whole scene exists before its first Awake runs.
    void BuildNow(std::string name);
    /// Runs a builder with the same ordering guarantees, without replacing anything.
    void Build(const SceneBuilder& builder);
    CallbackList<const std::string&>& sceneLoaded() { return sceneLoaded_; }

    // Time and frame.
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    TimerManager& timers() { return timers_; }
    TweenManager& tweens() { return tweens_; }
    /// Runs one frame of `frameSeconds` of real time.
    void Frame(float frameSeconds);
    /// The same frame split in phases, for a host that draws on its own.
    void FrameBeforeRender(float frameSeconds);
    void FrameAfterRender();

    // Application notifications, sent to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Systems.
    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systemsByType_[std::type_index(typeid(T))] = raw;
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::vector<std::unique_ptr<WorldSystem>>& systems() const { return systems_; }

    /// Destroys every object now (shutdown and tests).
    void Clear();

    /// A stamp later than every one handed out before: the moment a transform moved.
    uint64_t NextMoveStamp() { return ++moveClock_; }

  private:
    friend class GameObject;
    friend class Component;

    void Register(Component* c);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void QueueStart(Component* c);
    void RunStarts();
    /// Calls `fn` on every started, enabled, live behaviour; with a frame hook, only on those whose
    /// class overrides it.
    template <class Fn>
    void ForEachBehaviour(uint8_t frameHook, Fn&& fn);
    void SortBehaviours();
    void FlushDestroyed();
    void Compact();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void DoSceneLoad();
    void DrainPendingAwakes();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;       // every live component, in execution order
    std::vector<Component*> frameBehaviours_;  // those with a per-frame hook, in the same order
    bool behavioursDirty_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Ref<Component>> pendingAwake_;  // made while a scene is being built
    int building_ = 0;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::unordered_set<const GameObject*> persistent_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps_;
    CallbackList<const std::string&> sceneLoaded_;
    uint64_t nextSequence_ = 0;
    uint64_t moveClock_ = 1;  // the last stamp handed to a moved transform

    Clock clock_;
    double fixedAccumulator_ = 0;
    RoutineScheduler routines_;
    TimerManager timers_;
    TweenManager tweens_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::map<std::type_index, WorldSystem*> systemsByType_;
    World* previous_ = nullptr;
};

/// Shorthands for components, acting on the current world.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);
TweenManager& Tweens();

}  // namespace eng
