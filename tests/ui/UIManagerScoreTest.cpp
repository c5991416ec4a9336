// The turn's combo score, the end of a turn, the level texts and the Endless best score.
#include <algorithm>

#include "HudFixture.h"
#include "audio/Setting.h"
#include "core/Events.h"
#include "data/PlayerSaveData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Files.h"
#include "engine/services/Preferences.h"
#include "scenes/SettingsPrefabs.h"
#include "ui/ComboHitMessageHandler.h"
#include "ui/FeedbackMessagePointHandler.h"

namespace {

using hudtest::HudFixture;

int LogLinesWith(const std::string& text) {
    const auto& entries = eng::logcapture::Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const eng::LogEntry& e) {
        return e.text.find(text) != std::string::npos;
    }));
}

class UIManagerScoreTest : public HudFixture {};

TEST_F(UIManagerScoreTest, FourBlocksScoreOneThreeSixTenAndTheTurnEndsOnce) {
    Build(sv::GameMode::Normal);
    sv::ComboHitMessageHandler* combo = ui->comboHitHandler.get();
    const int expected[] = {1, 3, 6, 10};
    for (int k = 0; k < 4; ++k) {
        ui->UpdateScoreByBlock(99);  // the argument is not used
        EXPECT_EQ(ui->ComboCount(), k + 1);
        EXPECT_EQ(ui->ScoreCurrent(), expected[k]);
        // The combo message appears from the second block on, with the running count and points.
        EXPECT_EQ(combo->IsShown(), k >= 1) << "after block " << k + 1;
    }
    EXPECT_EQ(combo->txtMessage->text, "Combo x4");
    EXPECT_EQ(combo->txtPtsMessage->text, "+10 pts");

    // The launcher's reset and Events.TurnEnd both end the turn: only the first counts.
    ui->UpdateScoreEndTurn();
    sv::Events::TurnEnd.Invoke();
    EXPECT_EQ(ui->ScoreTotal(), 10);
    EXPECT_EQ(ui->ScoreCurrent(), 0);
    EXPECT_EQ(ui->ComboCount(), 0);
    EXPECT_FALSE(combo->IsShown());
    EXPECT_EQ(ui->txtScoreNormalValue->text, "10");
    EXPECT_EQ(LogLinesWith("Combo Max x4 [ptos: 10]"), 1);
    EXPECT_EQ(LogLinesWith("Combo Max"), 1);
    // Four blocks reach the first praise of the table.
    EXPECT_EQ(ui->feedbackMsgHandler->txtMessage->text, "Good!");
    EXPECT_EQ(ui->feedbackMsgHandler->txtPtsMessage->text, "+10 pts");

    // The next turn starts from nothing and adds to the total.
    ui->UpdateScoreByBlock(0);
    EXPECT_FALSE(combo->IsShown());
    ui->UpdateScoreEndTurn();
    EXPECT_EQ(ui->ScoreTotal(), 11);
    EXPECT_EQ(ui->txtScoreNormalValue->text, "11");
}

TEST_F(UIManagerScoreTest, ATurnWithoutBlocksChangesNothing) {
    Build(sv::GameMode::Endless);
    ui->UpdateScoreEndTurn();
    sv::Events::TurnEnd.Invoke();
    EXPECT_EQ(ui->ScoreTotal(), 0);
    EXPECT_EQ(ui->txtScoreValue->text, "0");
    EXPECT_EQ(ui->feedbackMsgHandler->txtMessage->text, "");
    EXPECT_EQ(LogLinesWith("Combo Max"), 0);
}

TEST_F(UIManagerScoreTest, EndlessBestFollowsTheTotalFromAnEqualScoreOnAndGoesIntoTheSaveRecord) {
    Build(sv::GameMode::Endless, 1, [](HudFixture& f) {
        sv::PlayerSaveData record;
        record.highScoreEndless = 6;
        f.saves->SetCurrentPlayerData(record);
    });
    EXPECT_EQ(ui->HighScore(), 6);
    EXPECT_EQ(ui->txtHighScoreValue->text, "6");

    for (int k = 0; k < 2; ++k) ui->UpdateScoreByBlock(0);  // 3 points: below the best
    ui->UpdateScoreEndTurn();
    Frame();
    EXPECT_EQ(ui->txtScoreValue->text, "3");
    EXPECT_EQ(ui->txtHighScoreValue->text, "6");
    EXPECT_EQ(ui->animScore->currentClip(), sv::UIManager::ANIM_TG_INCREMENT);
    EXPECT_EQ(ui->animBest->currentClip(), "");

    for (int k = 0; k < 2; ++k) ui->UpdateScoreByBlock(0);  // total 6: equal to the best
    ui->UpdateScoreEndTurn();
    Frame();
    EXPECT_EQ(ui->HighScore(), 6);
    EXPECT_EQ(ui->animBest->currentClip(), sv::UIManager::ANIM_TG_INCREMENT);
    EXPECT_EQ(saves->CurrentPlayerData().highScoreEndless, 6);

    ui->UpdateScoreByBlock(0);  // total 7: a new best
    ui->UpdateScoreEndTurn();
    EXPECT_EQ(ui->txtHighScoreValue->text, "7");
    EXPECT_EQ(saves->CurrentPlayerData().highScoreEndless, 7);
}

// The HUD's best is the record's at the scene's start; a higher best recorded since (read back from
// the file another window wrote) is never lowered by it. The run's end puts the best on disk.
TEST_F(UIManagerScoreTest, AStaleSceneBestNeverLowersTheRecordAndTheRunsEndSavesIt) {
    Build(sv::GameMode::Endless, 0, [](HudFixture& f) {
        sv::PlayerSaveData record;
        record.highScoreEndless = 2;
        f.saves->SetCurrentPlayerData(record);
    });
    ASSERT_EQ(ui->HighScore(), 2);
    sv::PlayerSaveData reloaded = saves->CurrentPlayerData();
    reloaded.highScoreEndless = 7;
    saves->SetCurrentPlayerData(reloaded);
    for (int k = 0; k < 2; ++k) ui->UpdateScoreByBlock(0);  // 3 points: the scene's new best
    ui->UpdateScoreEndTurn();
    EXPECT_EQ(ui->txtHighScoreValue->text, "3");
    EXPECT_EQ(saves->CurrentPlayerData().highScoreEndless, 7);

    sv::Events::OnGameOver.Invoke();  // no continue: the run is over
    const auto text = eng::files::ReadText(saves->PathSaveData());
    ASSERT_TRUE(text);
    EXPECT_EQ(sv::PlayerSaveData::FromJsonText(*text).highScoreEndless, 7);
}

// Resetting the best score, as the settings panel does, clears it on display and in the save
// record and leaves every preference (the sound switches, the terms acceptance) in place.
TEST_F(UIManagerScoreTest, ResettingTheBestScoreKeepsThePreferences) {
    Build(sv::GameMode::Endless, 1, [](HudFixture& f) {
        sv::PlayerSaveData record;
        record.highScoreEndless = 42;
        f.saves->SetCurrentPlayerData(record);
        sv::SettingsPrefabs::BuildSetting();
    });
    eng::PlayerPrefs::SetFloat(sv::Setting::SFX_PREF, 0);
    eng::PlayerPrefs::SetInt("TERM_USES_CHECK", 1);
    ASSERT_EQ(ui->txtHighScoreValue->text, "42");
    ASSERT_NE(sv::Setting::Instance(), nullptr);
    sv::Setting::Instance()->ResetHighscore();
    EXPECT_EQ(ui->HighScore(), 0);
    EXPECT_EQ(ui->txtHighScoreValue->text, "0");
    EXPECT_EQ(saves->CurrentPlayerData().highScoreEndless, 0);
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(sv::Setting::SFX_PREF));
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("TERM_USES_CHECK"));
    eng::PlayerPrefs::DeleteAll();
}

TEST_F(UIManagerScoreTest, LevelTextsByMode) {
    Build(sv::GameMode::Endless);
    EXPECT_TRUE(Shown(ui->hudEndlesCanvas));
    EXPECT_FALSE(Shown(ui->hudNormalCanvas));
    ui->UpdateText(sv::TypeConstelation::Orion, 3);
    EXPECT_EQ(ui->txtNameConstelation->text, "Orion");
    EXPECT_EQ(ui->txtSubtitleConstelation->text, "The Hunter");
    EXPECT_EQ(ui->txtStageCount->text, "3");
}

TEST_F(UIManagerScoreTest, NormalSubtitleIsTheLevelLineExceptOnTheEpisodesLastLevel) {
    Build(sv::GameMode::Normal);
    EXPECT_TRUE(Shown(ui->hudNormalCanvas));
    EXPECT_FALSE(Shown(ui->hudEndlesCanvas));
    ui->UpdateText(sv::TypeConstelation::Orion, 1);
    EXPECT_EQ(ui->txtNameConstelationNormal->text, "Orion");
    EXPECT_EQ(ui->txtSubtitleConstelationNormal->text, "Level 1");

    settings->SetLevel(settings->CurrentEpisode().levelsData[1]);
    ui->UpdateText(sv::TypeConstelation::Orion, 2);
    EXPECT_EQ(ui->txtSubtitleConstelationNormal->text, "The Hunter");
}

TEST_F(UIManagerScoreTest, TheLevelFadeSetsTheAlphaOfTheMarkedGraphics) {
    Build(sv::GameMode::Endless);
    ASSERT_FALSE(ui->graphicHideTransicion.empty());
    game->OnStartLevelShowFadeUpdate.Invoke(0.25f);
    for (const auto& graphic : ui->graphicHideTransicion) EXPECT_FLOAT_EQ(graphic->color.a, 0.25f);
}

}  // namespace
