#pragma once
// A world with the launcher as the scene builds it (balls, floor, pointer areas, cancel area,
// in-flight panel), the field's walls and a camera on a 540 x 960 screen, without a level controller:
// the launcher then answers for itself whether the player may shoot. Helpers feed the pointer in
// world units, like a finger.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"
#include "launcher/Ball.h"
#include "launcher/BallLauncher.h"
#include "launcher/BallReturns.h"
#include "launcher/CancelShotHandler.h"
#include "launcher/LaunchPreview.h"
#include "scenes/BoardPrefabs.h"
#include "scenes/LauncherPrefabs.h"
#include "scenes/LauncherValues.h"

namespace launcher_test {

class LauncherTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    LauncherTest() {
        eng::Screen::SetSize(540, 960);
        eng::Input::Reset();
        eng::Random::InitState(5);
        eng::logcapture::Clear();
        world.AddSystem(std::make_unique<eng::UISystem>(world));
        world.Build([this](eng::World& w) {
            eng::GameObject* cam = w.CreateGameObject("Main Camera");
            cam->SetTag("MainCamera");
            cam->AddComponent<eng::Camera>()->orthographicSize = 5.68f;
            sv::BoardPrefabs::BuildWalls(nullptr);
            launcher = sv::LauncherPrefabs::BuildLauncher(nullptr);
        });
        turnEnds = sv::Events::TurnEnd.Add([this] { ++turnEndCount; });
        floor = world.FindObjectOfType<sv::BallReturns>();
        Frames(1);
    }
    ~LauncherTest() override {
        sv::Events::TurnEnd.Remove(turnEnds);
        eng::Input::Reset();
        world.Clear();
        eng::Time::SetTimeScale(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(kFrame);
            eng::Input::EndFrame();
        }
    }
    /// Frames until the condition holds, at most `limit`; whether it did.
    bool FramesUntil(const std::function<bool()>& pred, int limit = 1200) {
        for (int i = 0; i < limit && !pred(); ++i) Frames(1);
        return pred();
    }
    /// The first gathering of a level, as the board asks for it: the launcher ends up ready.
    void GatherFirst() {
        launcher->CheckReturn();
        ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));
    }

    static eng::Vec2 Screen(eng::Vec2 world) {
        return eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    }
    void Pointer(eng::PointerPhase phase, eng::Vec2 at) {
        eng::Input::Pointer(phase, Screen(at));
        Frames(1);
    }
    /// Press at `from`, move to `to` over `steps` frames, release there.
    void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 8) {
        Pointer(eng::PointerPhase::Down, from);
        for (int i = 1; i <= steps; ++i)
            Pointer(eng::PointerPhase::Move, eng::Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        Pointer(eng::PointerPhase::Up, to);
    }
    void Tap(eng::Vec2 at) {
        eng::Input::Pointer(eng::PointerPhase::Down, Screen(at));
        eng::Input::Pointer(eng::PointerPhase::Up, Screen(at));
        Frames(1);
    }

    sv::Ball* BallAt(size_t i) const { return launcher->Balls().at(i).get(); }
    int BallsInFlight() const {
        int n = 0;
        for (const auto& b : launcher->Balls())
            if (b && b->isthrow) ++n;
        return n;
    }

    eng::World world;
    sv::BallLauncher* launcher = nullptr;
    sv::BallReturns* floor = nullptr;
    eng::CallbackToken turnEnds = 0;
    int turnEndCount = 0;
};

}  // namespace launcher_test
