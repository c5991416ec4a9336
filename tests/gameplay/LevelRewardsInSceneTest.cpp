// What a won Normal level earns, in the gameplay scene as the game builds it from the shipped files:
// the level's reward and the star tier marks are the player's as soon as the level is won, so a
// player who leaves before their screens have run keeps them, and the screens never grant them
// again; and a level started from the command line is measured against its saved result.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/LoadSceneManager.h"
#include "data/GameSettingManager.h"
#include "data/LevelFileLoader.h"
#include "data/LoadSaveManager.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "data/Localization.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UI.h"
#include "gameplay/GameManager.h"
#include "powerups/PowerUpClaimHandler.h"
#include "powerups/PowerUpHandler.h"
#include "powerups/PowerUpManager.h"
#include "scenes/GameplayScene.h"
#include "scenes/GameplaySceneFixture.h"
#include "ui/UIManager.h"
#include "ui/UINormalLevelCompleteHandler.h"

namespace {

using sv::PowerUpType;
using sv::TypeConstelation;

/// The constellation of the shipped episode 1.
TypeConstelation Episode1() {
    for (const sv::EpisodeNormalMode& e :
         sv::LevelFileLoader::LoadNormalEpisodes().value_or(std::vector<sv::EpisodeNormalMode>{}))
        if (e.numberEpisode == 1) return e.typeConstelation;
    return TypeConstelation::NINGUNO;
}

/// A save holding these levels of episode 1 (number, stars) and this many row destroyers.
sv::PlayerSaveData SaveWith(std::initializer_list<std::pair<int, int>> levels, int rowDestroyers) {
    sv::PlayerSaveData save;
    sv::EpisodeSaveData episode{Episode1(), {}};
    for (auto [nivel, stars] : levels) episode.lvlComplete.push_back({nivel, 10, stars, 0});
    if (!episode.lvlComplete.empty()) save.episodesData.push_back(episode);
    if (rowDestroyers > 0) save.powerUpsRemaining.push_back({PowerUpType::RowDestroy, rowDestroyers});
    return save;
}

int SavedRowDestroyers(const sv::PlayerSaveData& save) {
    for (const sv::PowerUpStateData& entry : save.powerUpsRemaining)
        if (entry.type == PowerUpType::RowDestroy) return entry.count;
    return 0;
}

class LevelRewardsInScene : public svtest::GameplaySceneFixture {
  protected:
    LevelRewardsInScene() : GameplaySceneFixture(5) {}

    /// Starts a run as `--mode normal --episode 1 --level L` does, reading this save file.
    void StartRun(int level, const sv::PlayerSaveData& save) {
        ASSERT_TRUE(eng::files::WriteAtomic(SavePath(), save.ToJsonText(), nullptr));
        sv::GameplayScene::SetStartSelection(sv::StartSelection{sv::GameMode::Normal, 1, level});
        world.BuildNow("Gameplay");
        gm = sv::GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(FramesUntil([this] { return gm->CheckValidPlay(); }));
    }
    /// Every block of the level falls in one turn: the best score, three stars.
    void WinAtThreeStars() {
        const int blocks = gm->BlockLeft();
        for (int i = 0; i < blocks; ++i) gm->uiManager->UpdateScoreByBlock(0);
        for (int i = 0; i < blocks; ++i) gm->RemoveBlockLeft(nullptr);
    }
    /// The player's stored record, as written when the application went to the background (or
    /// quit, when `quit`), the last moment before the system may end it.
    sv::PlayerSaveData SavedFile(bool quit = false) {
        if (quit)
            world.SendApplicationQuit();
        else
            world.SendApplicationPause(true);
        std::optional<std::string> text = eng::files::ReadText(SavePath());
        EXPECT_TRUE(text);
        return text ? sv::PlayerSaveData::FromJsonText(*text) : sv::PlayerSaveData{};
    }
    const sv::PlayerSaveData& Record() const { return sv::LoadSaveManager::Instance()->CurrentPlayerData(); }
    int RowDestroyersShown() const {
        return sv::PowerUpManager::Instance()->GetPowerUp(PowerUpType::RowDestroy)->PowerUpCountLeft();
    }
    bool Press(const std::string& name) {
        for (eng::Button* b : world.FindObjectsOfType<eng::Button>())
            if (b->gameObject()->name() == name) return b->Press();
        return false;
    }
    bool CompleteScreenDone() const {
        sv::UINormalLevelCompleteHandler* screen = gm->uiManager->uiNormalModeLvlComplete.get();
        return eng::Canvas::IsShown(screen->gameObject()) && screen->canvasGpButtons->interactable;
    }
    std::string SavePath() const { return (data.path() / "save_data.json").string(); }
};

// Episode 1 level 2 (reward: one row destroyer) won at 3 stars with level 1 at 3: the total goes
// from 3 to 6 stars and passes the tier mark at 6 (one row destroyer). Home from the pause menu
// while the reward's popup is still up keeps both.
TEST_F(LevelRewardsInScene, HomeWhileTheRewardPopupIsUpKeepsTheRewardAndTheTierMark) {
    StartRun(2, SaveWith({{1, 3}}, 30));
    ASSERT_EQ(RowDestroyersShown(), 30);
    WinAtThreeStars();
    EXPECT_EQ(SavedRowDestroyers(Record()), 32) << "credited the moment the level is won";
    EXPECT_EQ(RowDestroyersShown(), 32);

    sv::PowerUpClaimHandler* claim = sv::PowerUpClaimHandler::Instance();
    ASSERT_TRUE(FramesUntil([claim] { return claim->IsShowRewardLevel(); }));
    ASSERT_TRUE(Press("btnOption"));
    Frames(30);
    ASSERT_TRUE(Press("BtnSettingsHome"));
    ASSERT_TRUE(FramesUntil([] {
        return sv::LoadSceneManager::Instance()->CurrentScene() == sv::LoadSceneManager::Scenes::MainMenu;
    }));

    const sv::PlayerSaveData saved = SavedFile();
    EXPECT_EQ(SavedRowDestroyers(saved), 32);
    EXPECT_EQ(saved.GetAllPlayerStars(), 6);
}

// The tier marks are the game's rule, not its screen's: a scene whose complete screen is gone still
// credits the mark at 3 stars (a super ball) when level 1 is won at 3 stars from an empty save.
TEST_F(LevelRewardsInScene, AWinWithNoCompleteScreenStillCreditsTheTierMark) {
    StartRun(1, SaveWith({}, 0));
    world.Destroy(gm->uiManager->uiNormalModeLvlComplete->gameObject());
    Frames(1);
    ASSERT_EQ(gm->uiManager->uiNormalModeLvlComplete.get(), nullptr);
    const int superBalls =
        sv::PowerUpManager::Instance()->GetPowerUp(PowerUpType::SuperBall)->PowerUpCountLeft();
    WinAtThreeStars();
    EXPECT_EQ(Record().GetAllPlayerStars(), 3);
    EXPECT_EQ(sv::PowerUpManager::Instance()->GetPowerUp(PowerUpType::SuperBall)->PowerUpCountLeft(),
              superBalls + 1);
    bool credited = false;
    for (const sv::PowerUpStateData& entry : Record().powerUpsRemaining)
        credited = credited || (entry.type == PowerUpType::SuperBall && entry.count == superBalls + 1);
    EXPECT_TRUE(credited) << "in the save record";
}

// The same win played to the end: the popup's claim and the tier bar's fill show the rewards and
// add nothing.
TEST_F(LevelRewardsInScene, RewardPopupAndTierBarNeverGrantTwice) {
    StartRun(2, SaveWith({{1, 3}}, 30));
    WinAtThreeStars();
    sv::PowerUpClaimHandler* claim = sv::PowerUpClaimHandler::Instance();
    ASSERT_TRUE(FramesUntil([claim] { return claim->IsShowRewardLevel(); }));
    EXPECT_EQ(claim->txtBaseAddValue->text, "+1");
    Frames(60);
    ASSERT_TRUE(claim->btnTapToReward->Press());
    Frames(60);
    ASSERT_TRUE(claim->btnClaim->Press());
    ASSERT_TRUE(FramesUntil([this] { return CompleteScreenDone(); }));
    EXPECT_EQ(gm->uiManager->uiNormalModeLvlComplete->StarsGain(), 3);
    EXPECT_EQ(RowDestroyersShown(), 32);
    EXPECT_EQ(SavedRowDestroyers(SavedFile()), 32);
}

// A 3-star level replayed from the command line three times: no stars are new, nothing is paid.
TEST_F(LevelRewardsInScene, CommandLineReplaysOfAThreeStarLevelPayNothing) {
    sv::PlayerSaveData save = SaveWith({{1, 3}}, 0);
    for (int replay = 1; replay <= 3; ++replay) {
        SCOPED_TRACE(replay);
        StartRun(1, save);
        const std::optional<sv::LevelSaveData>& before =
            sv::GameSettingManager::Instance()->CurrentSaveLevel();
        ASSERT_TRUE(before) << "the level's saved result, as the level list would hand it over";
        EXPECT_EQ(before->stars, 3);
        WinAtThreeStars();
        ASSERT_TRUE(FramesUntil([this] { return CompleteScreenDone(); }));
        EXPECT_EQ(gm->uiManager->uiNormalModeLvlComplete->StarsGain(), 0);
        save = SavedFile(/*quit=*/true);
        EXPECT_EQ(save.GetAllPlayerStars(), 3);
        EXPECT_TRUE(save.powerUpsRemaining.empty()) << "no tier mark paid again";
        world.Clear();
    }
}

// Level 2 saved at 1 star with a score this play does not beat, now won at 3 stars (the star
// thresholds were eased since): the record takes the 3 stars, the mark at 6 stars is credited, and
// the screen counts the same 2 stars.
TEST_F(LevelRewardsInScene, MoreStarsFromALowerScoreAreStoredCreditedAndShownAlike) {
    sv::PlayerSaveData save = SaveWith({{1, 3}}, 30);
    save.episodesData[0].lvlComplete.push_back({2, 100000, 1, 0});
    StartRun(2, save);
    WinAtThreeStars();
    EXPECT_EQ(Record().GetAllPlayerStars(), 6);
    EXPECT_EQ(SavedRowDestroyers(Record()), 31)
        << "the tier mark, and no level reward: not a first completion";
    ASSERT_TRUE(FramesUntil([this] { return CompleteScreenDone(); }));
    EXPECT_EQ(gm->uiManager->uiNormalModeLvlComplete->StarsGain(), 2);
    EXPECT_EQ(SavedRowDestroyers(SavedFile()), 31);
}

}  // namespace
