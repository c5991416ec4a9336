#pragma once
// The one seedable random source of the game.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace eng {

class Random {
public:
    static void InitState(uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1).
    static float Value();
    /// A point inside the unit disc.
    static Vec2 InsideUnitCircle();
    /// The number of draws made since the last seed; tests use it to see that nothing was drawn.
    static uint64_t DrawCount();

private:
    static std::mt19937_64& Engine();
};

}  // namespace eng
