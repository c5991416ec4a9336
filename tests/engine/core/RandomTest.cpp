// The game's draws and the effects' draws come from two streams of one seed: what is only seen or
// heard may draw as often as frame timing and the player's settings make it, and the game's rows,
// obstacles and rewards stay the same.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> GameDraws(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(eng::Random::Value());
    return out;
}

TEST(Random, EffectsDrawsLeaveTheGameDrawsAlone) {
    eng::Random::InitState(1);
    const std::vector<float> quiet = GameDraws(20);

    eng::Random::InitState(1);
    std::vector<float> busy;
    for (int i = 0; i < 20; ++i) {
        for (int k = 0; k < i % 4; ++k) eng::Random::Effects().Range(0.0f, 360.0f);
        busy.push_back(eng::Random::Value());
    }
    EXPECT_EQ(busy, quiet);
    EXPECT_EQ(eng::Random::DrawCount(), 20u);
    EXPECT_EQ(eng::Random::Effects().DrawCount(),
              0u + 0 + 1 + 2 + 3 + 0 + 1 + 2 + 3 + 0 + 1 + 2 + 3 + 0 + 1 + 2 + 3 + 0 + 1 + 2 + 3);
}

TEST(Random, OneSeedRepeatsBothStreamsAndTheyDiffer) {
    auto both = [] {
        eng::Random::InitState(42);
        std::vector<float> game, effects;
        for (int i = 0; i < 8; ++i) {
            game.push_back(eng::Random::Value());
            effects.push_back(eng::Random::Effects().Value());
        }
        return std::pair{game, effects};
    };
    const auto first = both();
    EXPECT_EQ(both(), first);
    EXPECT_NE(first.first, first.second);
}

}  // namespace
