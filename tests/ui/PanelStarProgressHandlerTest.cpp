#include "ui/PanelStarProgressHandler.h"

#include <gtest/gtest.h>

#include "scenes/LevelCompletePrefabs.h"
#include "ui/LevelEndUITest.h"

namespace {

class StarBarTest : public svtest::LevelEndUITest {
  protected:
    void SetUp() override {
        Build([this](eng::World&) { bar = sv::LevelCompletePrefabs::BuildStarBar(nullptr); });
        bar->InitScoresValues();
    }
    sv::PanelStarProgressHandler* bar = nullptr;
};

TEST_F(StarBarTest, TargetsOfTenBlocksRoundHalfToEven) {
    // The best score of ten blocks is 55: 27.5 rounds to 28, 44 stays 44.
    EXPECT_EQ(bar->Star2ScoreTarget(), 28);
    EXPECT_EQ(bar->Star3ScoreTarget(), 44);

    sv::LevelNormalMode level = TenBlockLevel();
    level.reqStarLvl2 = 0.3f;  // 16.5: halves go to the even neighbour, down this time
    level.stateLevel.blockData.resize(10);
    settings->SetLevel(level);
    bar->InitScoresValues();
    EXPECT_EQ(bar->Star2ScoreTarget(), 16);
}

TEST_F(StarBarTest, ThirtyPointsFillThirtyOverFortyFourAndLightTwoStars) {
    bar->StartIncresseBarr(30);
    Frame();
    Frame();
    EXPECT_TRUE(bar->Star1LvlUp()) << "the first star lights on the first update";
    Run(bar->timeBarrIncress + 0.1f);
    EXPECT_NEAR(bar->Fill(), 30.0f / 44.0f, 1e-5f);
    EXPECT_TRUE(bar->Star2LvlUp());
    EXPECT_FALSE(bar->Star3LvlUp());
}

TEST_F(StarBarTest, TotalAtTheTwoStarTargetFillsExactlyToTheSecondStar) {
    bar->StartIncresseBarr(28);
    Run(bar->timeBarrIncress + 0.1f);
    EXPECT_FLOAT_EQ(bar->Fill(), bar->reqSlideStar2);
    EXPECT_TRUE(bar->Star2LvlUp());
}

TEST_F(StarBarTest, NextTurnCancelsARunningFillAndGoesOnFromWhereTheBarIs) {
    bar->StartIncresseBarr(10);
    Run(0.15f);
    const float midway = bar->Fill();
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 10.0f / 28.0f * 0.5f);
    bar->StartIncresseBarr(20);
    Frame();
    Frame();
    EXPECT_GE(bar->Fill(), midway) << "no jump back";
    Run(bar->timeBarrIncress + 0.1f);
    EXPECT_NEAR(bar->Fill(), 20.0f / 28.0f * 0.5f, 1e-5f);
}

TEST_F(StarBarTest, FullBarStopsForGoodAndEachStarLightsOnce) {
    bar->StartIncresseBarr(50);
    Run(bar->timeBarrIncress + 0.1f);
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    EXPECT_TRUE(bar->Star3LvlUp());
    // A lower total afterwards (it cannot happen in play, but updates may come in any order) changes
    // nothing, and a star already lit is not lit again.
    bar->StartIncresseBarr(12);
    Run(bar->timeBarrIncress + 0.1f);
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    bar->UpdateBarr(0.2f, 3);
    EXPECT_TRUE(bar->Star1LvlUp() && bar->Star2LvlUp() && bar->Star3LvlUp());
}

}  // namespace
