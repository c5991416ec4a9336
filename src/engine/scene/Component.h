#pragma once
// Base of every behaviour attached to a game object. The engine calls the hooks below at fixed
// moments; a subclass overrides what it needs and never calls the base hook.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Lower runs first: creation-time and per-frame hooks of a scene run in this order.
    virtual int ExecutionOrder() const { return 0; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// The per-frame hooks a class overrides: the world calls only those, since most components
    /// (renderers, colliders, UI) have none and there can be thousands of them.
    enum FrameHook : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
    template <class T>
    static constexpr uint8_t FrameHooksOf() {
        // &T::Update names Component's own hook unless T, or a class between, overrides it.
        using Hook = void (Component::*)();
        return (std::is_same_v<decltype(&T::Update), Hook> ? 0 : kUpdate) |
               (std::is_same_v<decltype(&T::FixedUpdate), Hook> ? 0 : kFixedUpdate) |
               (std::is_same_v<decltype(&T::LateUpdate), Hook> ? 0 : kLateUpdate);
    }

    /// The contact hooks a class overrides: the physics sends a pair's events only to those, and
    /// leaves out the stays of pairs that nothing on either side listens to.
    enum ContactHook : uint8_t {
        kCollisionEnter = 1,
        kCollisionStay = 2,
        kCollisionExit = 4,
        kTriggerEnter = 8,
        kTriggerStay = 16,
        kTriggerExit = 32
    };
    template <class T>
    static constexpr uint8_t ContactHooksOf() {
        using CollisionHook = void (Component::*)(const Collision2D&);
        using TriggerHook = void (Component::*)(Collider2D*);
        return (std::is_same_v<decltype(&T::OnCollisionEnter2D), CollisionHook> ? 0 : kCollisionEnter) |
               (std::is_same_v<decltype(&T::OnCollisionStay2D), CollisionHook> ? 0 : kCollisionStay) |
               (std::is_same_v<decltype(&T::OnCollisionExit2D), CollisionHook> ? 0 : kCollisionExit) |
               (std::is_same_v<decltype(&T::OnTriggerEnter2D), TriggerHook> ? 0 : kTriggerEnter) |
               (std::is_same_v<decltype(&T::OnTriggerStay2D), TriggerHook> ? 0 : kTriggerStay) |
               (std::is_same_v<decltype(&T::OnTriggerExit2D), TriggerHook> ? 0 : kTriggerExit);
    }
    uint8_t contactHooks() const { return contactHooks_; }

    // Physics hooks, called after the physics step.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // Routines: run until their first wait at once, then are ticked once a frame after Update.
    // They stop when this object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Timers in game time; they still fire while the object is inactive, and end with the component.
    void Invoke(std::function<void()> fn, float delay, std::string_view name = {});
    void InvokeRepeating(std::function<void()> fn, float delay, float rate, std::string_view name = {});
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    template <class T>
    T* GetComponent() const;

  private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool inStartQueue_ = false;
    uint8_t frameHooks_ = kUpdate | kFixedUpdate | kLateUpdate;
    uint8_t contactHooks_ = 0xff;
    uint64_t sequence_ = 0;  // creation order, ties in execution order
};

}  // namespace eng
