/*
 * Draws all values from one shared engine, so a result depends on the seed and on every draw made
 * before it. Adding or reordering calls changes what later callers get.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace eng {
namespace {
uint64_t gDraws = 0;
}

std::mt19937_64& Random::Engine() {
    // The fixed seed makes runs that never call InitState repeat the same sequence.
    static std::mt19937_64 engine{20261223u};
    return engine;
}

void Random::InitState(uint64_t seed) {
    Engine().seed(seed);
    gDraws = 0;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range neither advances the engine nor counts as a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    ++gDraws;
    // The distribution includes its upper end, hence the - 1.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    ++gDraws;
    // 24 random bits mapped onto [0, 1] inclusive.
    float t = static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() {
    ++gDraws;
    // The largest value is (2^24 - 1) / 2^24, which a float holds exactly, so 1 is never reached.
    return static_cast<float>(Engine()() >> 40) / static_cast<float>(1u << 24);
}

Vec2 Random::InsideUnitCircle() {
    ++gDraws;
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    // The square root spreads points evenly by area; without it half would land within radius 0.5,
    // a quarter of the disc.
    float r = std::sqrt(d(Engine()));
    float a = d(Engine()) * 2.0f * kPi;
    return {r * std::cos(a), r * std::sin(a)};
}

uint64_t Random::DrawCount() { return gDraws; }

}  // namespace eng
