/*
 * Draws numbers from two Mersenne Twister streams, one for the rules and one for the effects, each
 * built on first use from a default seed and reseeded together by InitState.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace eng {
namespace {
constexpr uint64_t kDefaultSeed = 20261223u;
// Keeps the effects' stream apart from the game's when both come from one seed.
constexpr uint64_t kEffectsSalt = 0x9e3779b97f4a7c15u;
}  // namespace

void RandomStream::Seed(uint64_t seed) {
    engine_.seed(seed);
    draws_ = 0;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    // An empty range uses up no draw, so the count and later results stay as they were.
    if (maxExclusive <= minInclusive) return minInclusive;
    ++draws_;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    ++draws_;
    // 24 random bits mapped onto [0, 1] inclusive.
    float t = static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float RandomStream::Value() {
    ++draws_;
    return static_cast<float>(engine_() >> 40) / static_cast<float>(1u << 24);
}

Vec2 RandomStream::InsideUnitCircle() {
    ++draws_;
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    // The square root spreads points evenly over the area: a quarter of them land within radius
    // 0.5, which holds a quarter of the disc.
    float r = std::sqrt(d(engine_));
    float a = d(engine_) * 2.0f * kPi;
    return {r * std::cos(a), r * std::sin(a)};
}

RandomStream& Random::Game() {
    static RandomStream stream{kDefaultSeed};
    return stream;
}

RandomStream& Random::Effects() {
    static RandomStream stream{kDefaultSeed ^ kEffectsSalt};
    return stream;
}

void Random::InitState(uint64_t seed) {
    Game().Seed(seed);
    Effects().Seed(seed ^ kEffectsSalt);
}

}  // namespace eng
