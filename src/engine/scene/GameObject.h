#pragma once
// A node of the scene: name, tag, layer, active flag, a transform and the components it owns.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace eng {

class World;

class GameObject : public Object {
  public:
    GameObject(World* world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World* world() const { return world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    /// Adds a component; its Awake and OnEnable run at once when the object is active (or, while a
    /// scene is being built, once the whole scene exists).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        raw->frameHooks_ = Component::FrameHooksOf<T>();
        raw->contactHooks_ = Component::ContactHooksOf<T>();
        contactHooks_ |= raw->contactHooks_;
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (auto* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children())
            c->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Every contact hook that a component added to this object overrides (Component::ContactHook).
    uint8_t contactHooks() const { return contactHooks_; }

    /// Finds a descendant by a path of names ("Panel/Button").
    GameObject* FindChild(std::string_view path) const;

  private:
    friend class Transform;
    friend class World;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    /// Runs enable/disable hooks after the active state in the hierarchy may have changed.
    void OnHierarchyChanged(bool wasActiveInHierarchy);
    void PropagateActivation(bool nowActive);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    uint8_t contactHooks_ = 0;  // kept when a component goes: at worst a pair is sent for nothing
};

// Defined here rather than in Component.h because it needs the complete GameObject type.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace eng
