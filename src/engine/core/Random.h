#pragma once
// The game's seedable random sources: one stream for the game's rules and one for its effects.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace eng {

/// One seedable stream of draws.
class RandomStream {
  public:
    explicit RandomStream(uint64_t seed) : engine_(seed) {}
    void Seed(uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1).
    float Value();
    /// A point inside the unit disc.
    Vec2 InsideUnitCircle();
    /// The number of draws made since the last seed.
    uint64_t DrawCount() const { return draws_; }

  private:
    std::mt19937_64 engine_;
    uint64_t draws_ = 0;
};

/// The static calls draw from the game's stream: the levels' rows, obstacles, rewards and the
/// Endless order. Only the game's rules draw from it, so one seed plays the same game in a window
/// and headless. What is only seen or heard draws from `Effects()`: how often it draws depends on
/// frame timing and on the player's settings.
class Random {
  public:
    /// Seeds both streams from one seed, so a seeded run repeats its effects too.
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive) { return Game().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) {
        return Game().Range(minInclusive, maxInclusive);
    }
    static float Value() { return Game().Value(); }
    static Vec2 InsideUnitCircle() { return Game().InsideUnitCircle(); }
    /// The number of game draws since the last seed; tests use it to see that nothing was drawn.
    static uint64_t DrawCount() { return Game().DrawCount(); }

    static RandomStream& Game();
    /// Particles, sound pitches and clips, the ships' designs.
    static RandomStream& Effects();
};

}  // namespace eng
