#pragma once
// Base of everything in a scene that can be destroyed, and the weak handle that refers to it.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

/// Shared between an object and every handle to it; outlives the object.
struct Liveness {
    bool alive = true;
    bool destroying = false;  // marked by Destroy, removed at the end of the frame
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once the object has been destroyed (at the end of the frame Destroy was called in) or
    /// while it is marked for destruction.
    bool IsAlive() const { return life_->alive && !life_->destroying; }
    const std::shared_ptr<Liveness>& life() const { return life_; }
    uint64_t instanceId() const { return id_; }

private:
    std::shared_ptr<Liveness> life_;
    uint64_t id_;
};

/// Weak handle: reads as absent (null) once its target has been destroyed, so no stale pointer is
/// ever followed. Copyable, cheap, comparable.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a handle can be made from null like a pointer
    Ref(T* target) {        // NOLINT: and from a live object
        if (target) {
            ptr_ = target;
            life_ = static_cast<const Object*>(target)->life();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT: upcast like pointers

    /// The target, or null once it has been destroyed.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Whether the handle was ever set (even if its target has died since).
    bool WasSet() const { return ptr_ != nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const Liveness> life_;
};

}  // namespace eng
