/*
 * Keeps a tree of transforms in which each node stores its place relative to its parent. World
 * position, rotation and scale are not stored but worked out by walking up the parents on each
 * call, so their cost grows with depth. The order of children_ is the sibling order. Changing
 * parent relinks both sides, takes a new move stamp from the world and lets the game object run
 * its activation hooks.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {
namespace {
// Turns counter-clockwise with y up: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    // Most objects are never turned: spare them the sine and cosine on every walk up the tree.
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts positions after this node has been taken out. Among four siblings the list
// shrinks to three, so 3 means last and anything larger is clamped to it.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
    Moved();
}

// Needs gameObject_ and its world to be set, as the stamp comes from there.
void Transform::Moved() {
    moveStamp_ = gameObject_->world()->NextMoveStamp();
}

void Transform::SetParent(Transform* newParent, bool keepWorldPosition) {
    // Moving under itself or a descendant would make a loop, and the walks up the parents would
    // never end.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    // World values and active state depend on the old parents, so they are read before the link is
    // cut.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = gameObject_->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (keepWorldPosition) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // World scale 2 under a parent of scale 4 becomes local 0.5. Where the parent's scale is
        // almost zero, the world value is kept instead of dividing.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    Moved();
    gameObject_->OnHierarchyChanged(wasActive);
}

// A transform counts as a child of itself, which SetParent's loop check allows for.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Looks at direct children only; among equal names the first sibling wins.
Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->gameObject_->name() == childName) return c;
    return nullptr;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 worldPosition) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

// Angles are simply added and not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Scale, then turn, then shift, then the same in each parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and finally (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled = Vec3::Scale(local, localScale_);
    Vec2 r = Rotate(scaled.xy(), localRotation_);
    Vec3 inParent{r.x + localPosition_.x, r.y + localPosition_.y, scaled.z + localPosition_.z};
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost parent first: (5, 2) in that example returns
// to (1, 0). An axis with almost no scale can't be undone and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 d = inParent - localPosition_;
    Vec2 r = Rotate(d.xy(), -localRotation_);
    auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.0f; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(d.z, localScale_.z)};
}

// A direction of length 1 that follows the world rotation only; scale plays no part.
Vec2 Transform::up() const {
    return Rotate({0, 1}, rotation());
}
Vec2 Transform::right() const {
    return Rotate({1, 0}, rotation());
}

}  // namespace eng
