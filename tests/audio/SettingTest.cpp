/*
 * Drives the settings panel in the menu and in play and checks what its switches, reset and home
 * button change. A press on a switch goes to the stored preference, the off marker and the sound
 * manager; the tests read these back, along with the audio requests recorded during the run. The
 * panel is a single instance that outlives a change of scene, so one built in the menu also serves
 * the gameplay scene. Stored values and saves have to be in place before a scene is built, because
 * the panel takes its state from them then.
 */
#include "audio/Setting.h"

#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "core/SceneController.h"
#include "data/LoadSaveManager.h"
#include "engine/ui/UI.h"
#include "menus/MenuSceneFixture.h"

namespace svtest {
namespace {

using sv::Setting;
using Kind = eng::AudioRequest::Kind;

class SettingTest : public MenuSceneFixture {
  protected:
    // Looked up on each call, because a test may clear the world and build a new panel.
    Setting* Panel() const { return Setting::Instance(); }
    bool HasPref(const char* key) const { return eng::PlayerPrefs::HasKey(key); }
    // The fallback of -1 is neither of the stored values 0 and 1, so a missing key cannot pass for
    // a switch state.
    float Pref(const char* key) const { return eng::PlayerPrefs::GetFloat(key, -1); }
    int Requests(Kind kind, const std::string& source) const {
        int n = 0;
        for (const auto& r : audio->requests()) n += r.kind == kind && r.source == source ? 1 : 0;
        return n;
    }
    // Opens the panel, gives it 0.3 s, then forgets the requests made so far, so that the click of
    // BtnSettings is not counted among the test's own.
    void OpenFromMenu() {
        ASSERT_TRUE(Press("BtnSettings"));
        Seconds(0.3f);
        audio->ClearRequests();
    }
};

// In the menu, with no HUD, the reset clears the save record's best score and nothing else.
TEST_F(SettingTest, ResetHighscoreInTheMenuClearsTheSavedBestOnly) {
    // Written before the menu is built, so that the record is there when the game loads it.
    WriteSave(R"({"highScoreEndless":4321,"episodesData":[],"episodesCompleted":0})");
    BuildMenu();
    eng::PlayerPrefs::SetFloat(Setting::MUSIC_PREF, 0);
    Panel()->ResetHighscore();
    EXPECT_EQ(sv::LoadSaveManager::Instance()->CurrentPlayerData().highScoreEndless, 0);
    EXPECT_FLOAT_EQ(Pref(Setting::MUSIC_PREF), 0);
    // Shows that the reset does not wipe the preferences as a whole.
    EXPECT_TRUE(HasPref("TERM_USES_CHECK"));
}

TEST_F(SettingTest, EffectsSwitchIsRememberedAndClicksOnlyWhenTurnedOn) {
    BuildMenu();
    OpenFromMenu();
    Setting* s = Panel();
    ASSERT_TRUE(s->tgSfx->Press());
    EXPECT_FALSE(s->IsSfxOn());
    EXPECT_FLOAT_EQ(Pref(Setting::SFX_PREF), 0);
    // Turning effects off is silent, as they are already off when the click would sound. The
    // requests are not cleared before the second press, so the count of 1 further down covers both
    // presses.
    EXPECT_EQ(PlayedClips("synth/press_button"), 0);
    EXPECT_TRUE(s->sfxOffMarker->enabled());
    EXPECT_FALSE(sv::SoundManager::IsSfxOn()) << "the sound manager asks the panel";
    EXPECT_TRUE(eng::logcapture::Contains("SFX: False"));

    Seconds(0.2f);
    ASSERT_TRUE(s->tgSfx->Press());
    EXPECT_FLOAT_EQ(Pref(Setting::SFX_PREF), 1);
    EXPECT_EQ(PlayedClips("synth/press_button"), 1);
    EXPECT_FALSE(s->sfxOffMarker->enabled());
}

TEST_F(SettingTest, MusicSwitchStopsTheTrackAndRestartsItFromTheBeginning) {
    BuildMenu();
    OpenFromMenu();
    Setting* s = Panel();
    ASSERT_TRUE(s->tgMusic->Press());
    EXPECT_FLOAT_EQ(Pref(Setting::MUSIC_PREF), 0);
    // Both counts start from the list OpenFromMenu emptied, so the music that started with the
    // menu is not in them.
    EXPECT_EQ(Requests(Kind::Stop, "Music"), 1);
    EXPECT_FALSE(sv::SoundManager::Instance()->music->isPlaying());
    ASSERT_TRUE(s->tgMusic->Press());
    EXPECT_FLOAT_EQ(Pref(Setting::MUSIC_PREF), 1);
    EXPECT_EQ(Requests(Kind::Play, "Music"), 1);
    EXPECT_TRUE(sv::SoundManager::Instance()->music->isPlaying());
}

TEST_F(SettingTest, SwitchesAreRestoredFromThePreferencesWhenTheGameStarts) {
    struct Case {
        const char* name;
        float sfx, music;  // -1: no stored value
        bool sfxOn, musicOn;
    };
    for (const Case& c : {Case{"nothing stored: the scene's defaults", -1, -1, true, true},
                          Case{"effects off", 0, 1, false, true}, Case{"music off", 1, 0, true, false}}) {
        SCOPED_TRACE(c.name);
        // The old panel has to go first: it lives on between scenes and would keep the switches of
        // the case before.
        world.Clear();
        eng::PlayerPrefs::DeleteAll();
        // DeleteAll took this key as well, so it is put back before the menu is built.
        eng::PlayerPrefs::SetInt("TERM_USES_CHECK", 1);
        if (c.sfx >= 0) eng::PlayerPrefs::SetFloat(Setting::SFX_PREF, c.sfx);
        if (c.music >= 0) eng::PlayerPrefs::SetFloat(Setting::MUSIC_PREF, c.music);
        // Cleared before the menu is built, not after, because the menu's own request to play
        // music is what gets counted below.
        audio->ClearRequests();
        BuildMenu();
        Setting* s = Panel();
        EXPECT_EQ(s->IsSfxOn(), c.sfxOn);
        EXPECT_EQ(s->IsMusicOn(), c.musicOn);
        EXPECT_EQ(s->sfxOffMarker->enabled(), !c.sfxOn);
        EXPECT_EQ(s->musicOffMarker->enabled(), !c.musicOn);
        EXPECT_EQ(HasPref(Setting::SFX_PREF), c.sfx >= 0) << "restoring stores nothing";
        // The menu music waits silently while music is off.
        EXPECT_EQ(Requests(Kind::Play, "Music"), c.musicOn ? 1 : 0);
        ASSERT_TRUE(Press("BtnPlay"));
        EXPECT_EQ(PlayedClips("synth/press_button_play"), c.sfxOn ? 1 : 0);
    }
}

// The whole row is the switch's target: a tap on its words flips it like a tap on the switch, and a
// tap on the switch flips it once.
TEST_F(SettingTest, ATapAnywhereOnASwitchRowFlipsTheSwitch) {
    BuildMenu();
    OpenFromMenu();
    Setting* s = Panel();
    TapOn("TgSfxLabel");
    EXPECT_FALSE(s->IsSfxOn());
    // Were both the row and the switch to take this tap, the switch would flip twice and end up
    // off again.
    TapOn("TgSfx");
    EXPECT_TRUE(s->IsSfxOn());
    TapOn("TgMusicRow");
    EXPECT_FALSE(s->IsMusicOn());
    EXPECT_FLOAT_EQ(Pref(Setting::MUSIC_PREF), 0);
}

TEST_F(SettingTest, ASwitchChangedWhileHiddenOnlyMovesItsMarker) {
    BuildMenu();
    Setting* s = Panel();
    // Set from code with the panel closed, not pressed by the player, so there is neither a click
    // nor a stored value.
    s->tgSfx->SetIsOn(false);
    EXPECT_TRUE(s->sfxOffMarker->enabled());
    EXPECT_FALSE(HasPref(Setting::SFX_PREF));
    EXPECT_EQ(PlayedClips("synth/press_button"), 0);
}

TEST_F(SettingTest, InPlayTheBackKeyAndEveryPauseOpenThePanelWithTheWayHome) {
    BuildMenu();
    // Kept to compare with the panel found after the scene change.
    Setting* menuPanel = Panel();
    sv::LoadSceneManager::Instance()->LoadScene(sv::LoadSceneManager::Scenes::Gameplay);
    Frames(3);
    ASSERT_EQ(world.activeScene(), "Gameplay");
    ASSERT_EQ(Panel(), menuPanel) << "the panel of the menu lives on; the gameplay scene's copy gave way";
    EXPECT_EQ(world.FindObjectsOfType<Setting>(true).size(), 1u);

    PressBack();
    Seconds(0.3f);
    EXPECT_TRUE(Panel()->IsShown());
    EXPECT_TRUE(Object("BtnSettingsHome")->activeSelf());
    PressBack();
    Seconds(0.3f);
    EXPECT_FALSE(Panel()->IsShown());

    // Both the pause and the return from it reach the panel, yet it may be on the overlay stack
    // just once.
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    Seconds(0.3f);
    EXPECT_TRUE(Panel()->IsShown());
    EXPECT_EQ(sv::SceneController::Instance()->Overlays().size(), 1u) << "pause and resume stack it once";
    ASSERT_TRUE(Press("BtnSettingsHome"));
    // The first press has started the way home, and a second must not start it again while the
    // scene changes.
    EXPECT_FALSE(Press("BtnSettingsHome")) << "a second press does nothing";
    Frames(3);
    EXPECT_EQ(world.activeScene(), "MainMenu");
    Seconds(0.3f);
    EXPECT_FALSE(Panel()->IsShown());
    ASSERT_TRUE(Press("BtnSettings"));
    // The menu is already home, so the button is hidden there.
    EXPECT_FALSE(Object("BtnSettingsHome")->activeSelf());
    EXPECT_TRUE(Get<eng::Button>("BtnSettingsHome")->interactable) << "usable again for the next play";
}

TEST_F(SettingTest, ARunStartedInPlayUsesTheGameplaySceneCopy) {
    // Builds the gameplay scene without the menu before it, so no older panel exists and the
    // scene's own copy stays.
    world.BuildNow("Gameplay");
    Frames(1);
    ASSERT_NE(Panel(), nullptr);
    PressBack();
    EXPECT_TRUE(Panel()->IsShown());
    Panel()->OnHome(true);  // no scene loader in this scene: nothing happens
    // Gives a scene change time to show, had one been started.
    Frames(2);
    EXPECT_EQ(world.activeScene(), "Gameplay");
}

}  // namespace
}  // namespace svtest
