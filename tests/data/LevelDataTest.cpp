/*
 * Exercises the level settings record in two areas: the chance of double hit points, which grows
 * turn by turn, and the arithmetic that places cells on the authoring grid. StartHPDifficulty has
 * to come first, as it resets the chance and picks the ceiling at which later EndTurn calls stop
 * raising it.
 */
#include "data/LevelData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

TEST(LevelData, DoubleHitPointChanceStopsAtItsCeilingInSinglePrecision) {
    struct Case {
        sv::TypeDifficulty difficulty;
        int growingTurns;  // EndTurn calls that still raise the chance
        // May lie past the logged ceiling: Easy ends at 0.22 after 11 raises and Hard at 0.72
        // after 9, while Medium stops at 0.4 after 8.
        float finalChance;
        const char* log;
    };
    const Case cases[] = {
        {sv::TypeDifficulty::Easy, 11, 0.22f, "Easy max probility doble HP : 0.2"},
        {sv::TypeDifficulty::Medium, 8, 0.4f, "Medium max probility doble HP : 0.4"},
        {sv::TypeDifficulty::Hard, 9, 0.72f, "Hard max probility doble HP : 0.7"},
    };
    for (const Case& c : cases) {
        sv::LevelData data;
        data.dobleHPBrickProbability = 0.5f;  // left over from the previous level
        eng::logcapture::Clear();
        data.StartHPDifficulty(c.difficulty);
        EXPECT_TRUE(eng::logcapture::Contains(c.log, eng::LogLevel::Info)) << c.log;
        EXPECT_EQ(data.dobleHPBrickProbability, 0.0f);
        for (int turn = 1; turn <= c.growingTurns; ++turn) {
            const float before = data.dobleHPBrickProbability;
            data.EndTurn();
            EXPECT_GT(data.dobleHPBrickProbability, before) << c.log << " turn " << turn;
        }
        const float reached = data.dobleHPBrickProbability;
        // The exact comparison after these extra turns rejects even a tiny further raise.
        for (int extra = 0; extra < 5; ++extra) data.EndTurn();
        EXPECT_EQ(data.dobleHPBrickProbability, reached) << c.log;
        EXPECT_NEAR(reached, c.finalChance, 1e-5f) << c.log;
    }
}

TEST(LevelData, UnknownDifficultyChangesNothing) {
    sv::LevelData data;
    data.dobleHPBrickProbability = 0.3f;
    data.StartHPDifficulty(static_cast<sv::TypeDifficulty>(7));
    EXPECT_EQ(data.dobleHPBrickProbability, 0.3f);
    EXPECT_EQ(data.maxCurrentProbability, 0.7f);
}

TEST(LevelData, AuthoringGridStepsFromItsOrigin) {
    eng::World world;
    sv::LevelData data;
    auto* origin = world.CreateGameObject("grid");
    origin->transform().SetPosition({-2.73f, 0.0f, 0});
    data.Gametransform = origin;
    // Expected from the steps: -2.73 + 6 * 0.455 = 0 and 0 + 2 * 0.45 = 0.9.
    const eng::Vec3 p = data.GetPositionStart(6, 2);
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);  // 6 columns of 0.455
    EXPECT_NEAR(p.y, 0.9f, 1e-5f);
    EXPECT_TRUE(data.CheckIsPostionToggle(0.0f, 0.9f, 6, 2));
    EXPECT_TRUE(data.CheckIsPostionToggle(-2.28f, 0.45f, 1, 1)) << "-2.275 rounds to -2.28";
    // The unrounded coordinate does not match, so a caller has to pass positions already rounded
    // to two decimals.
    EXPECT_FALSE(data.CheckIsPostionToggle(-2.275f, 0.45f, 1, 1));
}

}  // namespace
