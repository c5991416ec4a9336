/*
 * Checks the settings object that holds the chosen mode, episode and level between scenes. Each
 * test builds a menu scene with a loader and the settings object, which reads its episodes from
 * the "good" fixture folder on creation. The tests then select a level, pass in saved results and
 * check next-level, star and completion answers. The theme colour also depends on the scene
 * reported by LoadSceneManager, so the loader must be present.
 */
#include "data/GameSettingManager.h"

#include <gtest/gtest.h>

#include "core/LoadSceneManager.h"
#include "data/EpisodeSaveData.h"
#include "data/FixtureResources.h"
#include "data/PlayerSaveData.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"

namespace {

class GameSettingManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.RegisterScene("MainMenu", [](eng::World& w) {
            w.CreateGameObject("loader")->AddComponent<sv::LoadSceneManager>();
            w.CreateGameObject("settings")->AddComponent<sv::GameSettingManager>();
        });
        // Left empty: the colour test only needs a scene of this name to load.
        world.RegisterScene("Gameplay", [](eng::World&) {});
        world.BuildNow("MainMenu");
        settings = sv::GameSettingManager::Instance();
        ASSERT_NE(settings, nullptr);
    }
    // Returns a reference into the settings' own collection. An episode missing from the fixture
    // throws, so the test fails with a clear reason.
    const sv::EpisodeNormalMode& Episode(sv::TypeConstelation type) {
        for (const auto& e : settings->CollectionEpisodes())
            if (e.typeConstelation == type) return e;
        throw std::runtime_error("no such episode in the fixture");
    }
    // nivel counts from 1 and the list from 0, so level 2 is levelsData[1]. The episode must be
    // set first because the level is looked up in CurrentEpisode.
    void Select(sv::TypeConstelation type, int nivel) {
        settings->SetEpisode(Episode(type));
        settings->SetLevel(settings->CurrentEpisode().levelsData[static_cast<size_t>(nivel - 1)]);
    }
    static sv::LevelSaveData Saved(int lvlNum, int stars) { return sv::LevelSaveData{lvlNum, 10, stars, 0}; }

    // Declared before the world, so the root is switched before any scene is built and restored
    // only after the world is gone.
    svtest::FixtureResources fixture{"good"};
    eng::World world;
    sv::GameSettingManager* settings = nullptr;
};

TEST_F(GameSettingManagerTest, ReadsTheEpisodesAndTheirOrderOnCreation) {
    EXPECT_TRUE(settings->IsFirstPlay());
    ASSERT_EQ(settings->CollectionEpisodes().size(), 2u);
    EXPECT_EQ(settings->GetOrderEpisode(sv::TypeConstelation::Orion), 1);
    EXPECT_EQ(settings->GetOrderEpisode(sv::TypeConstelation::Tauro), 2);
    // Orders start at 1, so 0 marks an episode that is not in the collection.
    EXPECT_EQ(settings->GetOrderEpisode(sv::TypeConstelation::Lyra), 0);
}

// --debug reaches the game's debug mode (a container at every check, 99 uses of each power-up).
TEST_F(GameSettingManagerTest, DebugRunPlaysInDebugMode) {
    EXPECT_FALSE(settings->DebugMode());
    // Debug mode is taken over when the settings object is created, so the world is emptied and
    // built again with the flag on. The flag is global and is put back right after the build.
    world.Clear();
    eng::Application::SetDebug(true);
    world.BuildNow("MainMenu");
    eng::Application::SetDebug(false);
    // The settings member still points at the object from the cleared world, so the new one is
    // fetched through Instance().
    ASSERT_NE(sv::GameSettingManager::Instance(), nullptr);
    EXPECT_TRUE(sv::GameSettingManager::Instance()->DebugMode());
}

TEST_F(GameSettingManagerTest, SecondCopyInAReloadedMenuGivesWay) {
    // Both values differ from those of a newly made copy, so they would reveal a replacement.
    settings->SwitchMode(sv::GameMode::Endless);
    settings->SetIsFirstPlay(false);
    sv::LoadSceneManager::Instance()->LoadScene(sv::LoadSceneManager::Scenes::MainMenu);
    world.Frame(1.0f / 60.0f);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(sv::GameSettingManager::Instance(), settings);
    EXPECT_EQ(settings->CurrentMode(), sv::GameMode::Endless);
    EXPECT_FALSE(settings->IsFirstPlay());
    EXPECT_EQ(world.FindObjectsOfType<sv::GameSettingManager>().size(), 1u);
}

TEST_F(GameSettingManagerTest, GoNextLevelTakesTheNextLevelWithItsSavedResult) {
    Select(sv::TypeConstelation::Orion, 1);
    sv::PlayerSaveData save;
    save.episodesData.push_back(sv::EpisodeSaveData{sv::TypeConstelation::Orion, {Saved(1, 3), Saved(2, 2)}});
    settings->SetCurrentSaveLevel(Saved(1, 3));

    ASSERT_TRUE(settings->GoNextLevel(save));
    EXPECT_EQ(settings->CurrentLevelSelect().nivel, 2);
    ASSERT_TRUE(settings->CurrentSaveLevel().has_value());
    // The 2 stars come from the save's entry for level 2; the earlier result had 3, so a stale
    // value would be noticed.
    EXPECT_EQ(settings->CurrentSaveLevel()->stars, 2);

    // The save has no Tauro entry, so the result kept from Orion must be cleared, not carried
    // over.
    Select(sv::TypeConstelation::Tauro, 1);
    ASSERT_TRUE(settings->GoNextLevel(save));
    EXPECT_FALSE(settings->CurrentSaveLevel().has_value()) << "never completed: no saved result";
}

TEST_F(GameSettingManagerTest, GoNextLevelRefusesTheEndOfTheEpisodeAndALevelWithoutBlocks) {
    // Level 2 is the last Tauro level in the fixture; the refusal leaves the selection where it
    // was.
    Select(sv::TypeConstelation::Tauro, 2);
    EXPECT_TRUE(settings->InLastLevel());
    EXPECT_FALSE(settings->GoNextLevel(sv::PlayerSaveData{}));
    EXPECT_EQ(settings->CurrentLevelSelect().nivel, 2);

    // Orion does have a level 3, so this is not the last level, but that level has no blocks and
    // is refused with a warning.
    Select(sv::TypeConstelation::Orion, 2);
    EXPECT_FALSE(settings->InLastLevel());
    eng::logcapture::Clear();
    EXPECT_FALSE(settings->GoNextLevel(sv::PlayerSaveData{}));
    EXPECT_TRUE(
        eng::logcapture::Contains("El nivel no tiene bloques: Orion[nivel 3]", eng::LogLevel::Warning));
    EXPECT_EQ(settings->CurrentLevelSelect().nivel, 2);

    // An episode without levels has neither a next level nor a last one.
    settings->SetEpisode(sv::EpisodeNormalMode{});
    EXPECT_FALSE(settings->GoNextLevel(sv::PlayerSaveData{}));
    EXPECT_FALSE(settings->InLastLevel());
}

TEST_F(GameSettingManagerTest, OnlyAnImprovementAddsStars) {
    settings->SetCurrentSaveLevel(std::nullopt);
    // With no earlier result all 3 stars are new. Against a saved 2, a 3 adds 3 - 2 = 1, and a 1
    // adds 0 rather than -1.
    EXPECT_EQ(settings->GetStarsGainLevel(3), 3);
    settings->SetCurrentSaveLevel(Saved(1, 2));
    EXPECT_EQ(settings->GetStarsGainLevel(3), 1);
    EXPECT_EQ(settings->GetStarsGainLevel(1), 0);
    settings->SetCurrentSaveLevel(Saved(1, 3));
    EXPECT_EQ(settings->GetStarsGainLevel(3), 0);
}

TEST_F(GameSettingManagerTest, EpisodeIsCompletedWhenEveryLevelIsInTheSave) {
    // The saved levels are listed as 2, 1 to show that their order does not matter.
    EXPECT_TRUE(settings->isCompletedEpisode(
        sv::EpisodeSaveData{sv::TypeConstelation::Tauro, {Saved(2, 1), Saved(1, 1)}}));
    EXPECT_FALSE(
        settings->isCompletedEpisode(sv::EpisodeSaveData{sv::TypeConstelation::Tauro, {Saved(1, 3)}}));
    // Lyra is not in the fixture, so an empty save must not pass as having all of its levels.
    EXPECT_FALSE(settings->isCompletedEpisode(sv::EpisodeSaveData{sv::TypeConstelation::Lyra, {}}));
}

TEST_F(GameSettingManagerTest, ThemeColourFollowsSceneAndMode) {
    settings->colorThemeNormalMode = eng::Color(1, 0, 0);
    settings->colorThemeEndlessMode = eng::Color(0, 0, 1);
    settings->SwitchMode(sv::GameMode::Normal);
    // The argument becomes the alpha of the returned colour.
    EXPECT_EQ(settings->GetColorTheme(0.5f), eng::Color(0, 0, 1, 0.5f))
        << "the main menu uses the Endless colour";
    // No frame is run: the colour follows the scene reported by the loader, which changes at the
    // call.
    sv::LoadSceneManager::Instance()->LoadScene(sv::LoadSceneManager::Scenes::Gameplay);
    EXPECT_EQ(settings->GetColorTheme(0.25f), eng::Color(1, 0, 0, 0.25f));
    settings->SwitchMode(sv::GameMode::Endless);
    EXPECT_EQ(settings->GetColorTheme(1), eng::Color(0, 0, 1, 1));
}

}  // namespace
