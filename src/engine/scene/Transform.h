#pragma once
// Position, rotation (degrees about z) and scale of a game object, relative to its parent.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// Re-parents; with keepWorldPosition the object stays where it is on screen.
    void SetParent(Transform* newParent, bool keepWorldPosition = true);
    bool IsChildOf(const Transform* other) const;
    Transform* Find(const std::string& childName) const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        Moved();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        if (degrees == localRotation_) return;
        localRotation_ = degrees;
        Moved();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        Moved();
    }
    /// When the world pose last changed (this transform's own pose, a parent's, or the parent
    /// itself; setting the value it has already is no change), on its world's clock of moves: a
    /// reader that kept the number knows the object has not moved while it holds.
    uint64_t poseStamp() const { return parent_ ? std::max(moveStamp_, parent_->poseStamp()) : moveStamp_; }

    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// World scale (product of the chain of local scales).
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// The object's local up (y) axis in world space.
    Vec2 up() const;
    Vec2 right() const;
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

  private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    /// Stamps this transform as moved (what lies under it reads the stamp through it).
    void Moved();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    uint64_t moveStamp_ = 1;  // readers start from 0: a new object counts as moved
};

}  // namespace eng
