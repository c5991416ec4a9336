// The claim popup in its two steps, the back key, its one-shot close, and the random reward table.
#include <map>

#include "PowerUpFixture.h"
#include "core/SceneController.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "powerups/PowerUpClaimConfigSO.h"

namespace powerup_test {
namespace {

using sv::PowerUpType;

class ClaimTest : public PowerUpTest {
  protected:
    void SetUp() override {
        Build(TwoRows());
        StartLevel();
    }
    bool OnOverlayStack() const {
        for (sv::IOverlayCanvas* o : sv::SceneController::Instance()->Overlays())
            if (o == claim) return true;
        return false;
    }
    void BackKey() {
        eng::Input::PressKey(eng::KeyCode::Escape);
        Frames(1);
        eng::Input::ReleaseKey(eng::KeyCode::Escape);
        Frames(1);
    }
    /// Lets the popup's fades end.
    void Settle() { Frames(static_cast<int>(claim->fadeTime * 60) + 5); }
};

TEST_F(ClaimTest, LevelRewardIsRevealedThenClaimedAndTheCloseRunsOnce) {
    sv::LevelNormalMode level = f.settings->CurrentLevelSelect();
    level.reward = {2, 4, PowerUpType::RowDestroy};
    f.settings->SetLevel(level);
    int closed = 0;
    ASSERT_TRUE(claim->ShowPopupClaimLevelReward());
    claim->OnCloseTrigger.Add([&closed] { ++closed; });
    EXPECT_TRUE(claim->IsShowRewardLevel());
    EXPECT_TRUE(OnOverlayStack());
    EXPECT_EQ(claim->txtBaseAddValue->text, "+2");
    EXPECT_EQ(claim->txtNamePowerUp->text, "Row Destroyer");
    EXPECT_EQ(claim->iconsPowerUp[0]->sprite, sv::PowerUpPrefabs::Icon(PowerUpType::RowDestroy));
    Settle();
    EXPECT_FALSE(claim->btnClaim->Press()) << "the claim waits for the reveal";

    ASSERT_TRUE(claim->btnTapToReward->Press());
    EXPECT_FALSE(claim->btnTapToReward->Press()) << "tapped once";
    Settle();
    EXPECT_FLOAT_EQ(claim->canvasGpPopUpReward->alpha, 1);
    ASSERT_TRUE(claim->btnClaim->Press());
    EXPECT_FALSE(claim->btnClaim->Press()) << "claimed once";
    // A level's reward was credited when the level was won: claiming it only closes the popup.
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x0");
    EXPECT_EQ(SavedCount(PowerUpType::RowDestroy), -1);
    EXPECT_TRUE(claim->IsShowRewardLevel()) << "until its fade has ended";
    Settle();
    EXPECT_FALSE(claim->IsShowRewardLevel());
    EXPECT_FALSE(OnOverlayStack());
    EXPECT_EQ(closed, 1);

    // A later popup that nobody waits for closes without calling the old continuation, and its
    // claim grants the reward.
    claim->ShowPopupClaim({"", PowerUpType::AddBalls, 0, 1, 2});
    claim->btnTapToReward->Press();
    Settle();
    claim->btnClaim->Press();
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Counter(PowerUpType::AddBalls), "x1");
}

// Closing, the card fades over the dark backdrop, which goes only after it: the screen behind never
// shows bright under a popup still on screen.
TEST_F(ClaimTest, TheBackdropOutlastsTheCard) {
    ASSERT_TRUE(claim->ShowPopupClaim({"", PowerUpType::AddBalls, 0, 1, 2}));
    Settle();
    claim->btnTapToReward->Press();
    Settle();
    ASSERT_TRUE(claim->btnClaim->Press());
    eng::CanvasGroup* backdrop = claim->GetComponent<eng::CanvasGroup>();
    for (int frame = 0; claim->canvasGpCard->alpha > 0 && frame < 120; ++frame) {
        EXPECT_FLOAT_EQ(backdrop->alpha, 1) << "frame " << frame;
        Frames(1);
    }
    EXPECT_FLOAT_EQ(claim->canvasGpCard->alpha, 0);
    Settle();
    EXPECT_FLOAT_EQ(backdrop->alpha, 0);
    EXPECT_FALSE(claim->GetComponent<eng::Canvas>()->enabled());
}

TEST_F(ClaimTest, LevelWithoutARewardShowsNothing) {
    ASSERT_EQ(f.settings->CurrentLevelSelect().reward.type, PowerUpType::Unknown);
    EXPECT_FALSE(claim->ShowPopupClaimLevelReward());
    EXPECT_FALSE(claim->IsShowRewardLevel());
    EXPECT_FALSE(OnOverlayStack());
}

// The back key reveals first and claims second, in every popup of the scene, not only the first.
TEST_F(ClaimTest, BackKeyRevealsThenClaimsInEveryPopup) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        claim->powerUpClaimConfig.powerUpsClaimsList = {{"", PowerUpType::SuperBall, 100, 1, 3}};
        ASSERT_TRUE(claim->ShowPopupClaim());
        Settle();
        BackKey();
        EXPECT_TRUE(claim->IsShowingPowerUp()) << "revealed";
        EXPECT_EQ(Counter(PowerUpType::SuperBall), eng::Format("x{0}", round - 1)) << "not claimed yet";
        Settle();
        BackKey();
        EXPECT_EQ(Counter(PowerUpType::SuperBall), eng::Format("x{0}", round));
        Settle();
        EXPECT_FALSE(claim->IsShowRewardLevel());
    }
}

TEST_F(ClaimTest, AnEmptyDrawWarnsAndShowsNothing) {
    claim->powerUpClaimConfig.powerUpsClaimsList.clear();
    EXPECT_FALSE(claim->ShowPopupClaim());
    EXPECT_TRUE(eng::logcapture::Contains("No se retorno powerup para recompensa.", eng::LogLevel::Warning));
    EXPECT_FALSE(OnOverlayStack());
    EXPECT_FALSE(claim->IsShowRewardLevel());
}

// The draw walks the entries largest chance first; the rest of the hundred is no reward.
TEST(PowerUpClaimConfigSO, DrawsEachEntryByItsChanceAndNothingForTheRest) {
    sv::PowerUpClaimConfigSO table;
    table.powerUpsClaimsList = {{"small", PowerUpType::AddBalls, 30, 1, 2},
                                {"large", PowerUpType::RowDestroy, 60, 1, 2}};
    eng::Random::InitState(42);
    std::map<PowerUpType, int> drawn;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        auto claimed = table.GetPowerUpClaim();
        ++drawn[claimed ? claimed->type : PowerUpType::Unknown];
    }
    EXPECT_NEAR(drawn[PowerUpType::RowDestroy], 0.6 * draws, 0.03 * draws);
    EXPECT_NEAR(drawn[PowerUpType::AddBalls], 0.3 * draws, 0.03 * draws);
    EXPECT_NEAR(drawn[PowerUpType::Unknown], 0.1 * draws, 0.03 * draws);

    table.powerUpsClaimsList = {{"always", PowerUpType::SuperBall, 100, 1, 2}};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(table.GetPowerUpClaim()->type, PowerUpType::SuperBall);
    table.powerUpsClaimsList.clear();
    EXPECT_FALSE(table.GetPowerUpClaim());
}

}  // namespace
}  // namespace powerup_test

namespace powerup_test {
namespace {

/// Wins the level: every block destroyed.
void DestroyAll(PowerUpTest& t) {
    for (const char* cell : {"15A", "15B", "15C", "14A", "14B"})
        if (sv::Block* block = t.f.BlockAt(cell)) block->DestroyBlock();
}

// Normal mode: the level's reward at its first completion comes before the level complete screen,
// which opens (and takes the new record) only once the reward is claimed.
TEST_F(PowerUpTest, FirstCompletionOffersTheLevelsRewardBeforeTheCompleteScreen) {
    Build(TwoRows(), sv::GameMode::Normal, false, [](PowerUpTest& t) {
        sv::LevelNormalMode level = t.f.settings->CurrentLevelSelect();
        level.reward = {2, 4, PowerUpType::RowDestroy};
        t.f.settings->SetLevel(level);
    });
    StartLevel();
    DestroyAll(*this);
    ASSERT_TRUE(FramesUntil([this] { return claim->IsShowRewardLevel(); }, 600));
    EXPECT_FALSE(f.settings->CurrentSaveLevel()) << "the screen waits for the popup";
    ASSERT_TRUE(claim->btnTapToReward->Press());
    Frames(static_cast<int>(claim->fadeTime * 60) + 5);
    ASSERT_TRUE(claim->btnClaim->Press());
    ASSERT_TRUE(FramesUntil([this] { return f.settings->CurrentSaveLevel().has_value(); }, 120));
    EXPECT_FALSE(claim->IsShowRewardLevel());
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x2");
}

TEST_F(PowerUpTest, ReplayingACompletedLevelOffersNoReward) {
    sv::PlayerSaveData played;
    played.episodesData.push_back({sv::TypeConstelation::Orion, {{1, 1000, 3, 0}}});
    WriteSave(played);
    Build(TwoRows(), sv::GameMode::Normal, false, [](PowerUpTest& t) {
        sv::LevelNormalMode level = t.f.settings->CurrentLevelSelect();
        level.reward = {2, 4, PowerUpType::RowDestroy};
        t.f.settings->SetLevel(level);
    });
    StartLevel();
    DestroyAll(*this);
    Frames(300);
    EXPECT_FALSE(claim->IsShowRewardLevel());
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x0");
}

}  // namespace
}  // namespace powerup_test
