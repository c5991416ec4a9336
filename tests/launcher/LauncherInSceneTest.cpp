// The launcher in the gameplay scene as the game builds it, with the level controller, the board
// and the HUD playing the shipped level 1 of episode 1: when the player may shoot, the aiming guide
// at every level start, an aim that a game over interrupts, and the pause menu over play.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

#include "audio/Setting.h"
#include "core/Events.h"
#include "core/SceneController.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "data/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"
#include "engine/ui/UI.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameManager.h"
#include "launcher/Ball.h"
#include "launcher/BallLauncher.h"
#include "launcher/CancelShotHandler.h"
#include "launcher/LaunchPreview.h"
#include "launcher/TutorialLauncherHandler.h"
#include "scenes/GameplayScene.h"
#include "scenes/GameplaySceneFixture.h"
#include "ui/UIManager.h"

namespace launcher_test {
namespace {

using eng::PointerPhase;
using eng::Vec2;

class LauncherInScene : public svtest::GameplaySceneFixture {
  protected:
    LauncherInScene() : GameplaySceneFixture(3) {
        sv::GameplayScene::SetStartSelection(sv::StartSelection{sv::GameMode::Normal, 1, 1});
        world.BuildNow("Gameplay");
        gm = sv::GameManager::Instance();
        launcher = gm->BLauncher();
        board = gm->constelation.get();
    }

    void Pointer(PointerPhase phase, Vec2 at) {
        eng::Input::Pointer(phase, eng::Camera::main()->WorldToScreenPoint({at.x, at.y, 0}));
        Frames(1);
    }
    bool GuideShown() const { return launcher->tutoHandler->gameObject()->activeInHierarchy(); }

    sv::BallLauncher* launcher = nullptr;
    sv::Constelation* board = nullptr;
};

// The player may shoot only once the level's rows stand and its start sequence has ended; after a
// volley, only once the board has finished moving down (balls never fly under a moving board).
TEST_F(LauncherInScene, ShotsWaitForTheBoardToStandStill) {
    bool everValidWhileBusy = false;
    ASSERT_TRUE(FramesUntil([&] {
        if (board->InInitialRows() && gm->CheckValidPlay()) everValidWhileBusy = true;
        return gm->CheckValidPlay();
    }));
    EXPECT_FALSE(everValidWhileBusy);
    EXPECT_EQ(launcher->Balls().size(), 4u);

    int turnEnds = 0;
    const eng::CallbackToken token = sv::Events::TurnEnd.Add([&] { ++turnEnds; });
    Pointer(PointerPhase::Down, {0.4f, 1});
    Pointer(PointerPhase::Up, {0.4f, 1});
    ASSERT_FALSE(gm->CheckValidPlay());
    ASSERT_TRUE(FramesUntil([&] { return turnEnds > 0; }));
    bool validWhileMoving = false, boardMoved = false;
    ASSERT_TRUE(FramesUntil([&] {
        const bool moving = world.tweens().IsTweening(board->gameObject());
        boardMoved = boardMoved || moving;
        if (moving && gm->CheckValidPlay()) validWhileMoving = true;
        return gm->CheckValidPlay();
    }));
    sv::Events::TurnEnd.Remove(token);
    EXPECT_TRUE(boardMoved);
    EXPECT_FALSE(validWhileMoving);
}

// The guide comes with the first level's rows, the first aim hides it, and it comes back with the
// next level (Endless plays many in one scene).
TEST_F(LauncherInScene, AimingGuideReturnsAtEveryLevel) {
    ASSERT_TRUE(FramesUntil([&] { return gm->CheckValidPlay(); }));
    EXPECT_TRUE(GuideShown());
    EXPECT_TRUE(launcher->tutoHandler->IsSweeping());
    Pointer(PointerPhase::Down, {-1, 0.5f});
    EXPECT_FALSE(GuideShown());
    Pointer(PointerPhase::Up, {-1, 0.5f});
    ASSERT_TRUE(FramesUntil([&] { return !gm->CheckValidPlay(); }, 5));

    sv::Events::OnNewLevel.Invoke();
    ASSERT_TRUE(FramesUntil([&] { return GuideShown(); }));
    EXPECT_TRUE(launcher->tutoHandler->IsSweeping());
}

// A game over during the aim: the release fires nothing and leaves neither the aim line nor the
// cancel area on screen.
TEST_F(LauncherInScene, ReleaseRefusedByAGameOverClearsTheAim) {
    ASSERT_TRUE(FramesUntil([&] { return gm->CheckValidPlay(); }));
    Pointer(PointerPhase::Down, {1, 1});
    Pointer(PointerPhase::Move, {1.2f, 1});
    ASSERT_TRUE(launcher->launchPreview->IsLineShown());
    gm->GameOverTrigger_OnTriggerBlock(nullptr);
    Pointer(PointerPhase::Up, {1.2f, 1});
    EXPECT_FALSE(launcher->launchPreview->IsLineShown());
    EXPECT_FALSE(launcher->isClickInside || launcher->isDrag);
    for (const auto& b : launcher->Balls()) EXPECT_FALSE(b->isthrow);
    Frames(30);
    EXPECT_FALSE(launcher->cancelShotHandler->GetComponent<eng::Canvas>()->enabled());
}

// The settings panel opened during a volley is the pause: balls, board and score stand still for
// as long as it is open, however long that is; closing it gives back the volley's speed-up and play
// goes on from where it stood.
TEST_F(LauncherInScene, PausePanelFreezesTheVolleyAndGivesBackItsSpeed) {
    ASSERT_TRUE(FramesUntil([&] { return gm->CheckValidPlay(); }));
    Pointer(PointerPhase::Down, {0.4f, 1});
    Pointer(PointerPhase::Up, {0.4f, 1});
    ASSERT_TRUE(launcher->IsVolleyInFlight());
    eng::Time::SetTimeScale(1.5f);  // as a long volley's speed-up leaves it
    Frames(20);
    ASSERT_TRUE(launcher->IsVolleyInFlight());

    sv::Setting* panel = sv::Setting::Instance();
    ASSERT_NE(panel, nullptr);
    panel->Open(true);
    auto snapshot = [&] {
        std::vector<eng::Vec3> where{board->transform().position()};
        for (const auto& b : launcher->Balls()) where.push_back(b->transform().position());
        return where;
    };
    const std::vector<eng::Vec3> before = snapshot();
    const int score = gm->uiManager->ScoreTotal() + gm->uiManager->ScoreCurrent();
    const double gameTime = world.clock().time;
    Frames(300);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(snapshot(), before) << "nothing moves behind the pause";
    EXPECT_EQ(gm->uiManager->ScoreTotal() + gm->uiManager->ScoreCurrent(), score);
    EXPECT_EQ(world.clock().time, gameTime);
    EXPECT_FLOAT_EQ(panel->canvasGp->alpha, 1) << "the panel's own fade runs in real time";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f) << "the speed-up is kept";

    panel->OnClose();
    Frames(2);
    EXPECT_FALSE(eng::Time::paused());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
    EXPECT_GT(world.clock().time, gameTime);
    EXPECT_NE(snapshot(), before) << "the volley flies on";
}

// An aim held when a panel opens over the field is dropped: its release behind the panel fires
// nothing, and the aim line goes.
TEST_F(LauncherInScene, OpeningAPanelCancelsTheHeldAim) {
    ASSERT_TRUE(FramesUntil([&] { return gm->CheckValidPlay(); }));
    Pointer(PointerPhase::Down, {1, 1});
    Pointer(PointerPhase::Move, {1.2f, 1});
    ASSERT_TRUE(launcher->launchPreview->IsLineShown());
    sv::Setting::Instance()->Open(true);
    Frames(1);
    EXPECT_FALSE(launcher->launchPreview->IsLineShown());
    Pointer(PointerPhase::Up, {1.2f, 1});
    sv::Setting::Instance()->OnClose();
    Frames(30);
    EXPECT_FALSE(launcher->IsVolleyInFlight()) << "the release behind the panel fired nothing";
    for (const auto& b : launcher->Balls()) EXPECT_FALSE(b->isthrow);
    EXPECT_TRUE(gm->CheckValidPlay());
    EXPECT_FALSE(launcher->isClickInside || launcher->isDrag || launcher->isClickOutsite);
}

// The press held when a panel opens belongs to nothing until it is lifted, whatever opened the
// panel: when the panel has closed under the finger, the finger is back over the field, yet it
// aims nothing and its release fires nothing. The next press aims as ever.
TEST_F(LauncherInScene, APressHeldOverAPanelAimsAndFiresNothingAfterItCloses) {
    const std::function<void()> openers[] = {
        [this] {
            eng::Input::PressKey(eng::KeyCode::Escape);
            Frames(1);
            eng::Input::ReleaseKey(eng::KeyCode::Escape);
        },
        [this] { world.SendApplicationPause(true); },
    };
    ASSERT_TRUE(FramesUntil([&] { return gm->CheckValidPlay(); }));
    for (size_t opener = 0; opener < std::size(openers); ++opener) {
        SCOPED_TRACE(opener);
        Pointer(PointerPhase::Down, {1, 1});
        Pointer(PointerPhase::Move, {1.2f, 1});
        ASSERT_TRUE(launcher->launchPreview->IsLineShown());
        openers[opener]();
        Frames(10);
        ASSERT_TRUE(sv::Setting::Instance()->IsShown());
        eng::Input::PressKey(eng::KeyCode::Escape);  // the back key closes it
        Frames(1);
        eng::Input::ReleaseKey(eng::KeyCode::Escape);
        Frames(30);
        ASSERT_FALSE(sv::Setting::Instance()->IsShown());
        Pointer(PointerPhase::Move, {1.3f, 1});
        EXPECT_FALSE(launcher->launchPreview->IsLineShown()) << "the old press aims nothing";
        Pointer(PointerPhase::Up, {1.3f, 1});
        Frames(30);
        EXPECT_FALSE(launcher->IsVolleyInFlight()) << "the release after the panel fired nothing";
        EXPECT_TRUE(gm->CheckValidPlay());
    }
    Pointer(PointerPhase::Down, {1, 1});
    EXPECT_TRUE(launcher->launchPreview->IsLineShown()) << "a new press aims";
    Pointer(PointerPhase::Up, {1, 1});
    EXPECT_TRUE(launcher->IsVolleyInFlight());
}

}  // namespace
}  // namespace launcher_test
