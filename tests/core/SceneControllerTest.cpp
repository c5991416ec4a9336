/*
 * Checks how the back key and application pause reach the open panels or the scene's own action.
 * Panels are stacked with AddOverlay, and a back press goes to the topmost one still alive. With
 * no panel open, the menu controller raises showExitGameConfirmation and the gameplay controller
 * raises openSetting. The tests subscribe small counting components to these events, so a wrong or
 * doubled reaction shows up as a wrong number.
 */
#include "core/SceneController.h"

#include <gtest/gtest.h>

#include "core/GameplaySceneController.h"
#include "core/MenuSceneController.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace {

// Only counts the calls and does not remove itself from the stack, so the controller's choice of
// panel is seen alone.
struct Panel : eng::Component, sv::IOverlayCanvas {
    int answered = 0;
    void ActionOnCanvas() override { ++answered; }
};

// Listener for both events: it plays the exit dialog and, in the gameplay tests, the settings
// panel.
struct ExitDialog : eng::Component {
    int shown = 0;
    void Show() { ++shown; }
};

class SceneControllerTest : public ::testing::Test {
  protected:
    // Input state is global, so it is cleared on both sides of a test to keep a held key from
    // leaking into the next one.
    void SetUp() override { eng::Input::Reset(); }
    void TearDown() override { eng::Input::Reset(); }
    // The key is down for exactly one world frame. Releasing it and ending the input frame
    // afterwards lets a second call count as a fresh press.
    void PressBack() {
        eng::Input::PressKey(eng::KeyCode::Escape);
        world.Frame(1.0f / 60.0f);
        eng::Input::ReleaseKey(eng::KeyCode::Escape);
        eng::Input::EndFrame();
    }
    Panel* MakePanel(const char* name) { return world.CreateGameObject(name)->AddComponent<Panel>(); }
    eng::World world;
};

TEST_F(SceneControllerTest, BackKeyAnswersOnlyTheTopmostOfTwoPanels) {
    auto* controller = world.CreateGameObject("ctrl")->AddComponent<sv::MenuSceneController>();
    auto* exit = world.CreateGameObject("exit")->AddComponent<ExitDialog>();
    controller->showExitGameConfirmation.Add(exit, &ExitDialog::Show);
    Panel* lower = MakePanel("lower");
    Panel* upper = MakePanel("upper");
    controller->AddOverlay(lower);
    controller->AddOverlay(upper);

    PressBack();
    EXPECT_EQ(upper->answered, 1);
    EXPECT_EQ(lower->answered, 0);
    // An open panel uses up the key, so the exit confirmation must stay closed.
    EXPECT_EQ(exit->shown, 0);
    EXPECT_EQ(sv::SceneController::Instance(), controller);
}

TEST_F(SceneControllerTest, PanelOpenedTwiceIsStackedOnceAndClosesWithOneBack) {
    auto* controller = world.CreateGameObject("ctrl")->AddComponent<sv::GameplaySceneController>();
    Panel* setting = MakePanel("setting");
    controller->AddOverlay(setting);
    controller->AddOverlay(setting);
    EXPECT_EQ(controller->Overlays().size(), 1u);
    // One removal must empty the stack; a duplicate entry would leave the panel listed after it
    // closed.
    controller->RemoveOverlay(setting);
    EXPECT_TRUE(controller->Overlays().empty());
}

TEST_F(SceneControllerTest, DestroyedTopPanelIsSkippedForTheOneBelow) {
    auto* controller = world.CreateGameObject("ctrl")->AddComponent<sv::SceneController>();
    Panel* lower = MakePanel("lower");
    Panel* upper = MakePanel("upper");
    controller->AddOverlay(lower);
    controller->AddOverlay(upper);
    world.Destroy(upper->gameObject());
    // The frame completes the destruction while the controller has not been told to remove the
    // panel, so its stack still has an entry for it.
    world.Frame(1.0f / 60.0f);

    PressBack();
    EXPECT_EQ(lower->answered, 1);
}

TEST_F(SceneControllerTest, BackKeyWithNoPanelOpen) {
    auto* menu = world.CreateGameObject("menu")->AddComponent<sv::MenuSceneController>();
    auto* exit = world.CreateGameObject("exit")->AddComponent<ExitDialog>();
    menu->showExitGameConfirmation.Add(exit, &ExitDialog::Show);
    PressBack();
    EXPECT_EQ(exit->shown, 1) << "main menu: exit confirmation";

    // Switched off so that later presses reach only the gameplay controller; exit->shown staying
    // at 1 confirms it.
    menu->SetEnabled(false);
    auto* gameplay = world.CreateGameObject("gameplay")->AddComponent<sv::GameplaySceneController>();
    PressBack();  // no settings panel in the scene: nothing happens
    auto* setting = world.CreateGameObject("setting")->AddComponent<ExitDialog>();
    gameplay->openSetting.Add(setting, &ExitDialog::Show);
    PressBack();
    EXPECT_EQ(setting->shown, 1) << "gameplay: settings panel";
    EXPECT_EQ(exit->shown, 1);
}

TEST_F(SceneControllerTest, PauseAndResumeOpenTheSettingsPanel) {
    auto* gameplay = world.CreateGameObject("gameplay")->AddComponent<sv::GameplaySceneController>();
    auto* setting = world.CreateGameObject("setting")->AddComponent<ExitDialog>();
    gameplay->openSetting.Add(setting, &ExitDialog::Show);
    world.Frame(1.0f / 60.0f);
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    // Pause and resume each raise the event once, 1 + 1 = 2.
    EXPECT_EQ(setting->shown, 2);
}

}  // namespace
