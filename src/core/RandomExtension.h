#pragma once
// A random element of a list, drawn with the engine's one random source.
#include <array>
#include <span>
#include <vector>

#include "engine/core/Random.h"

namespace sv {

class RandomExtension {
  public:
    /// The type's default for an empty list; the only element without drawing; otherwise the element
    /// at a uniform index in [0, count).
    template <class T>
    static T GetRngValue(std::span<const T> items) {
        if (items.empty()) return T{};
        if (items.size() == 1) return items.front();
        return items[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(items.size())))];
    }
    template <class T>
    static T GetRngValue(const std::vector<T>& items) {
        return GetRngValue(std::span<const T>(items));
    }
    template <class T, size_t N>
    static T GetRngValue(const std::array<T, N>& items) {
        return GetRngValue(std::span<const T>(items));
    }
};

}  // namespace sv
