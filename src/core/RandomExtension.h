#pragma once
// A random element of a list, drawn from one of the engine's random streams (the game's unless told).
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
    static T GetRngValue(std::span<const T> items, eng::RandomStream& stream = eng::Random::Game()) {
        if (items.empty()) return T{};
        if (items.size() == 1) return items.front();
        return items[static_cast<size_t>(stream.Range(0, static_cast<int>(items.size())))];
    }
    template <class T>
    static T GetRngValue(const std::vector<T>& items, eng::RandomStream& stream = eng::Random::Game()) {
        return GetRngValue(std::span<const T>(items), stream);
    }
    template <class T, size_t N>
    static T GetRngValue(const std::array<T, N>& items, eng::RandomStream& stream = eng::Random::Game()) {
        return GetRngValue(std::span<const T>(items), stream);
    }
};

}  // namespace sv
