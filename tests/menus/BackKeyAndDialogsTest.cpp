/*
 * Drives the main menu by button names, the back key and raw pointer events, and checks which
 * panels, dialogs, sounds and scene changes follow. Tests that need a certain save or cleared
 * preferences prepare them before the menu is built, then press something and let time run past
 * the fades and delays before looking. Open panels are counted in the scene controller's overlay
 * list, while visibility is asked of the named objects, so the two views of the menu check each
 * other.
 */
#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "core/SceneController.h"
#include "data/GameSettingManager.h"
#include "data/LoadSaveManager.h"
#include "menus/ExitGameConfirmation.h"
#include "menus/PanelConstelationCollection.h"
#include "menus/PanelEpisodesCollection.h"
#include "menus/PanelLevelsCollection.h"
#include "menus/TermUsesPanel.h"
#include "menus/TextHyperlinkHandler.h"

namespace svtest {
namespace {

class BackKeyAndDialogsTest : public MenuSceneFixture {
  protected:
    size_t OpenPanels() const { return sv::SceneController::Instance()->Overlays().size(); }
    sv::ExitGameConfirmation* Exit() const { return Find<sv::ExitGameConfirmation>(); }
    /// A screen point over the link, found by sweeping the label's rectangle.
    eng::Vec2 PointOnLink(const eng::Text* label, const std::string& link) const {
        // The label's rectangle is in canvas units, while the link lookup and the pointer both
        // take screen points, so it is converted before the sweep.
        const eng::Rect r = eng::Canvas::CanvasToScreen(label->rectTransform()->WorldRect());
        // Probes every second pixel, row by row, and returns the first hit. A 300 x 40 rectangle
        // takes at most 150 x 20 = 3000 probes.
        for (float y = r.y; y < r.y + r.height; y += 2)
            for (float x = r.x; x < r.x + r.width; x += 2)
                if (label->LinkAt({x, y}) == link) return {x, y};
        // Marks the test as failed without stopping it, because an ASSERT cannot be used in a
        // function that returns a value. The caller goes on with a default point.
        ADD_FAILURE() << "no " << link << " on the label";
        return {};
    }
    // Press and release are both fed before the one frame runs, so the UI gets the whole click
    // within a single frame.
    void Tap(eng::Vec2 screen) {
        eng::Input::Pointer(eng::PointerPhase::Down, screen);
        eng::Input::Pointer(eng::PointerPhase::Up, screen);
        Frames(1);
    }
};

// Two panels are stacked, then taken off one per back press. The dialog is checked after each of
// them, so a press that closes a panel and also asks to leave would be caught.
TEST_F(BackKeyAndDialogsTest, BackClosesTheTopPanelFirstAndAsksToLeaveOnlyWithNoneOpen) {
    WriteSave(R"({"episodesData":[],"episodesCompleted":0})");
    BuildMenu();
    ASSERT_TRUE(Press("BtnPlay"));
    Seconds(0.3f);
    ASSERT_TRUE(Press("Episode-1-[CanisMinor]"));
    Seconds(0.3f);
    ASSERT_EQ(OpenPanels(), 2u);

    PressBack();  // the level list only
    Seconds(0.3f);
    EXPECT_FALSE(Find<sv::PanelLevelsCollection>()->IsShown());
    EXPECT_TRUE(Shown("PanelEpisodes"));
    // The list under the closed one must take input again as well as be visible, or the player
    // would face a panel that ignores presses.
    EXPECT_TRUE(Find<sv::PanelEpisodesCollection>()->canvasGp->interactable);
    EXPECT_FLOAT_EQ(Find<sv::PanelEpisodesCollection>()->canvasGp->alpha, 1) << "cross-faded back";
    EXPECT_FALSE(Exit()->IsShow());

    PressBack();  // the episode list
    Seconds(0.3f);
    EXPECT_FALSE(Shown("PanelEpisodes"));
    EXPECT_EQ(OpenPanels(), 0u);
    EXPECT_FALSE(Exit()->IsShow());

    PressBack();  // nothing open: the exit dialog
    Seconds(0.6f);
    EXPECT_TRUE(Shown("ExitGameConfirmation"));
    // Showing the dialog must not request the quit by itself; that is left to the confirm button.
    EXPECT_FALSE(eng::Application::quitRequested());
}

TEST_F(BackKeyAndDialogsTest, ExitDialogDismissesWithBackOrStayAndQuitsOnConfirm) {
    BuildMenu();
    PressBack();
    Seconds(0.6f);
    ASSERT_TRUE(Shown("ExitGameConfirmation"));
    // With the dialog up, the same key means "stay": it hides the dialog and requests no quit.
    PressBack();
    Seconds(0.6f);
    EXPECT_FALSE(Shown("ExitGameConfirmation"));
    EXPECT_FALSE(eng::Application::quitRequested());

    // Shown again while it still fades out: it stays, and its confirm button works.
    PressBack();
    Seconds(0.6f);
    ASSERT_TRUE(Press("BtnExitCancel"));
    // Three frames only, so that the next back press arrives while the dialog is still fading out.
    Frames(3);
    PressBack();
    // Long enough for the interrupted fade-out to have finished, so a leftover hide would show up
    // here as a missing dialog.
    Seconds(0.6f);
    EXPECT_TRUE(Shown("ExitGameConfirmation"));
    ASSERT_TRUE(Press("BtnExitConfirm"));
    EXPECT_TRUE(eng::Application::quitRequested());
    // Once confirmed, the button refuses another press.
    EXPECT_FALSE(Press("BtnExitConfirm"));
}

TEST_F(BackKeyAndDialogsTest, SettingsAndEndlessPanelsAnswerTheBackKey) {
    BuildMenu();
    // Each round ends with no overlay open, so the count of 1 in the next round belongs to its own
    // button alone.
    for (const char* button : {"BtnSettings", "BtnEndless", "BtnCollection"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Press(button));
        Seconds(0.6f);
        EXPECT_EQ(OpenPanels(), 1u);
        PressBack();
        Seconds(0.6f);
        EXPECT_EQ(OpenPanels(), 0u);
        EXPECT_FALSE(Shown("Setting"));
        EXPECT_FALSE(Shown("PanelEndless"));
        EXPECT_FALSE(Shown("PanelCollection"));
    }
    EXPECT_FALSE(Exit()->IsShow());
    // The menu opens the settings without the way home.
    ASSERT_TRUE(Press("BtnSettings"));
    // Reads the button's own switch and not its visibility on screen, so a hidden parent could not
    // make this pass.
    EXPECT_FALSE(Object("BtnSettingsHome")->activeSelf());
}

// The start delay is bracketed: 0.3 s after the press the menu is still the active scene, and at
// 0.6 s the game is.
TEST_F(BackKeyAndDialogsTest, EndlessPlayStartsEndlessModeOnceAfterItsDelay) {
    WriteSave(R"({"highScoreEndless":4321,"episodesData":[],"episodesCompleted":0})");
    BuildMenu();
    ASSERT_TRUE(Press("BtnEndless"));
    Seconds(0.3f);
    EXPECT_EQ(Get<eng::Text>("BestScore")->text, "Best score: 4321");
    ASSERT_TRUE(Press("BtnEndlessPlay"));
    // The second press is refused during the delay, and the single clip counted next confirms that
    // only one press was taken.
    EXPECT_FALSE(Press("BtnEndlessPlay"));
    EXPECT_EQ(PlayedClips("synth/press_button_play"), 1);
    Seconds(0.3f);
    EXPECT_EQ(world.activeScene(), "MainMenu");
    Seconds(0.3f);
    EXPECT_EQ(world.activeScene(), "Gameplay");
    EXPECT_EQ(sv::GameSettingManager::Instance()->CurrentMode(), sv::GameMode::Endless);
}

// Backing out of the Endless panel after pressing play calls the start off.
TEST_F(BackKeyAndDialogsTest, BackAfterEndlessPlayCancelsTheStart) {
    BuildMenu();
    ASSERT_TRUE(Press("BtnEndless"));
    Seconds(0.3f);
    ASSERT_TRUE(Press("BtnEndlessPlay"));
    PressBack();
    // Longer than the 0.6 s within which the test above sees the scene change, so a start that was
    // still pending would have happened by now.
    Seconds(1.0f);
    EXPECT_EQ(world.activeScene(), "MainMenu");
    EXPECT_FALSE(Shown("PanelEndless"));
    // The cancelled start must not leave Endless mode selected behind it.
    EXPECT_EQ(sv::GameSettingManager::Instance()->CurrentMode(), sv::GameMode::Normal);

    // Opened again, play starts the game as before.
    ASSERT_TRUE(Press("BtnEndless"));
    Seconds(0.3f);
    ASSERT_TRUE(Press("BtnEndlessPlay"));
    Seconds(0.7f);
    EXPECT_EQ(world.activeScene(), "Gameplay");
}

TEST_F(BackKeyAndDialogsTest, CollectionBackClosesTheOpenViewFirst) {
    // This record of six levels with a star each unlocks one constellation: the counter reads 1/49
    // and its block carries a name that can be pressed.
    WriteSave(
        R"({"episodesData":[{"epi":24,"lvlComplete":[{"lvlNum":1,"stars":1},{"lvlNum":2,"stars":1},)"
        R"({"lvlNum":3,"stars":1},{"lvlNum":4,"stars":1},{"lvlNum":5,"stars":1},{"lvlNum":6,"stars":1}]}],)"
        R"("episodesCompleted":1})");
    BuildMenu();
    auto* collection = Find<sv::PanelConstelationCollection>();
    // Read before the panel is opened, so the counter has to be filled in when the menu is built.
    EXPECT_EQ(collection->txtUnlocks->text, "1/49");
    ASSERT_TRUE(Press("BtnCollection"));
    Seconds(0.6f);
    ASSERT_TRUE(Press("block_[Canis Minor]"));
    Seconds(0.6f);
    EXPECT_TRUE(collection->IsConstelationOpen());
    EXPECT_TRUE(Shown("CollectionView"));
    // The first back press closes only the view; the collection stays open beneath it and needs a
    // second one.
    PressBack();
    Seconds(0.6f);
    EXPECT_FALSE(collection->IsConstelationOpen());
    EXPECT_FALSE(Shown("CollectionView"));
    EXPECT_TRUE(Shown("PanelCollection"));
    PressBack();
    Seconds(0.6f);
    EXPECT_FALSE(Shown("PanelCollection"));
}

TEST_F(BackKeyAndDialogsTest, TermsMustBeTickedBeforePlayAndTheAcceptanceIsKept) {
    // Forgets any earlier acceptance. It has to come before the menu is built, or the terms panel
    // might not be shown.
    eng::PlayerPrefs::DeleteAll();
    BuildMenu();
    Seconds(0.6f);
    ASSERT_TRUE(Shown("PanelTermUses"));
    auto* terms = Find<sv::TermUsesPanel>();
    EXPECT_FALSE(Press("BtnTermsPlay"));
    EXPECT_EQ(PlayedClips("synth/press_button"), 0) << "setting the switch off on showing is silent";

    // The switch is pressed three times: on, off, on. Play is tried while it is off and goes
    // through only after the last press.
    ASSERT_TRUE(terms->tgAccept->Press());
    EXPECT_EQ(PlayedClips("synth/press_button"), 1);
    Seconds(0.2f);
    ASSERT_TRUE(terms->tgAccept->Press());
    EXPECT_EQ(PlayedClips("synth/press_button"), 2);
    EXPECT_FALSE(Press("BtnTermsPlay"));
    ASSERT_TRUE(terms->tgAccept->Press());
    // Ticking alone stores nothing; the acceptance is written when play is pressed.
    EXPECT_FALSE(sv::LoadSaveManager::IsTermUsesCheck());
    ASSERT_TRUE(Press("BtnTermsPlay"));
    EXPECT_TRUE(sv::LoadSaveManager::IsTermUsesCheck());
    // Reads the raw key too, since a changed key name or value would make players who have
    // accepted be asked again.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TERM_USES_CHECK"), 1);
    Seconds(0.6f);
    EXPECT_FALSE(Shown("PanelTermUses"));

    // Accepted: the next start does not ask again.
    world.Clear();
    // The world was cleared but the preferences were not, which is what a restart of the game
    // looks like to the menu.
    BuildMenu();
    Seconds(0.6f);
    EXPECT_FALSE(Shown("PanelTermUses"));
}

TEST_F(BackKeyAndDialogsTest, TappingTheTwoLinksOpensTheirPagesAndPlainTextNothing) {
    eng::PlayerPrefs::DeleteAll();
    BuildMenu();
    Seconds(0.6f);
    const eng::Text* label = Find<sv::TextHyperlinkHandler>()->textEventHandler.get();
    ASSERT_NE(label, nullptr);
    // Pairs a link id inside the label with the page it has to open.
    struct Case {
        const char* link;
        const char* url;
    };
    for (const Case& c : {Case{"linkTS", sv::TermUsesPanel::URL_TERM_USES},
                          Case{"linkPP", sv::TermUsesPanel::URL_PRIVACY_POLICY}}) {
        // Drops the sounds of earlier taps, so the count of 1 below belongs to this link alone.
        audio->ClearRequests();
        Tap(PointOnLink(label, c.link));
        // The page shipped with the game, in the player's language, as a local file.
        const std::string file = sv::TermUsesPanel::PageFile(c.url);
        ASSERT_FALSE(file.empty()) << c.url;
        EXPECT_NE(file.find(std::string(c.url) + "-enUS.html"), std::string::npos) << file;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(eng::Application::lastOpenedURL().rfind("file://", 0), 0u);
        EXPECT_NE(eng::Application::lastOpenedURL().find(std::string(c.url) + "-enUS.html"),
                  std::string::npos)
            << eng::Application::lastOpenedURL();
        EXPECT_EQ(PlayedClips("synth/press_button"), 1);
        Seconds(0.2f);
    }
    // Plain text of the label after the pointer has left it: nothing.
    audio->ClearRequests();
    // The tap lands 2 pixels inside the rectangle's corner, on the label but away from both links.
    const eng::Rect r = eng::Canvas::CanvasToScreen(label->rectTransform()->WorldRect());
    Tap({r.x + 2, r.y + 2});
    EXPECT_EQ(PlayedClips("synth/press_button"), 0);
    // An unknown link is ignored.
    Find<sv::TermUsesPanel>()->HyperlinkHandler_OnClickHyperlink("linkXX");
    // Nothing was cleared since the plain tap, so zero here covers that tap and the unknown id
    // together.
    EXPECT_EQ(PlayedClips("synth/press_button"), 0);
}

}  // namespace
}  // namespace svtest
