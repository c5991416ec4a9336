/*
 * Keeps a game object's components in step with its active state. SetActive and
 * Transform::SetParent both end in OnHierarchyChanged, which compares the state before and after
 * and walks the subtree only on a real change.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

namespace eng {

GameObject::GameObject(World* world, std::string name) : world_(world), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == activeSelf_) return;
    // Must be read before the flag changes. Under an inactive parent it is false both before and
    // after, so no hooks run.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    OnHierarchyChanged(was);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    if (!IsAlive()) return;
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        if (nowActive) {
            // Skipped here because Attach has already queued it in pendingAwake_.
            if (world_->building_ > 0 && !c->awakened_) continue;  // the scene build awakes it
            world_->Activate(c);
        } else {
            world_->Deactivate(c);
            world_->routines().StopAll(c);
        }
        // A hook may have flipped the state again; the later change has already propagated.
        if (activeInHierarchy() != nowActive) return;
    }
    // Walks a copy, since hooks may re-parent children and change the live list. The parent check
    // below skips those that have moved away.
    auto children = transform_.children();
    for (Transform* child : children) {
        GameObject* go = child->gameObject();
        if (go->activeSelf_ && child->parent() == &transform_) go->PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set first, because the world and the component's hooks may need the owner.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    world_->Register(c);
    if (world_->building_ > 0) {
        world_->pendingAwake_.emplace_back(c);
    } else if (activeInHierarchy()) {
        world_->Activate(c);
    }
}

// Takes one name per step among direct children: "Panel/Button" finds Panel, then Button inside
// it. An empty path returns this object, and a missing name gives null.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string part(path.substr(0, slash));
        Transform* found = current->transform_.Find(part);
        if (!found) return nullptr;
        current = found->gameObject();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

}  // namespace eng
