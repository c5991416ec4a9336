#pragma once
// A template is a builder: a function that makes an object tree under a parent and returns its main
// component. It is never a hidden live object, so nothing has to be kept out of the scene.
#include <functional>

namespace eng {

class Transform;

template <class T>
using Prefab = std::function<T*(Transform* parent)>;

/// Runs the template under parent; null when the template is empty.
template <class T>
T* Instantiate(const Prefab<T>& prefab, Transform* parent) {
    return prefab ? prefab(parent) : nullptr;
}

}  // namespace eng
