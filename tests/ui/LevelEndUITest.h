#pragma once
// A gameplay-scene corner for the level-end screens: a UI system on a 540 x 960 screen, the game
// settings holding a Normal level of ten blocks (two stars from 0.5 of the best score, three from
// 0.8), and the gameplay scene controller for the back key.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/GameplaySceneController.h"
#include "data/FixtureResources.h"
#include "data/GameSettingManager.h"
#include "data/Localization.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/Resources.h"
#include "engine/ui/UISystem.h"

namespace svtest {

class LevelEndUITest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    LevelEndUITest() {
        eng::Screen::SetSize(540, 960);
        eng::Input::Reset();
        // Small level files: the game settings read the episodes when they wake up.
        eng::Resources::SetRoot(FixtureRoot("good"));
        sv::Localization::Reset();
        world.AddSystem(std::make_unique<eng::UISystem>(world));
    }
    ~LevelEndUITest() override {
        eng::Input::Reset();
        sv::Localization::Reset();
    }

    static sv::LevelNormalMode TenBlockLevel() {
        sv::LevelNormalMode level;
        level.nivel = 1;
        level.reqStarLvl2 = 0.5f;
        level.reqStarLvl3 = 0.8f;
        level.stateLevel.typeConstelation = sv::TypeConstelation::Orion;
        level.stateLevel.blockData.resize(10);
        return level;
    }

    /// Builds the scene: settings with the ten-block level selected, the scene controller, then `more`.
    void Build(const std::function<void(eng::World&)>& more) {
        world.Build([&](eng::World& w) {
            settings = w.CreateGameObject("GameSettingManager")->AddComponent<sv::GameSettingManager>();
            settings->SetLevel(TenBlockLevel());
            w.CreateGameObject("SceneController")->AddComponent<sv::GameplaySceneController>();
            more(w);
        });
        Frame();
    }
    void Frame() {
        world.Frame(kFrame);
        eng::Input::EndFrame();
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Frame();
    }
    void BackKey() {
        eng::Input::PressKey(eng::KeyCode::Escape);
        Frame();
        eng::Input::ReleaseKey(eng::KeyCode::Escape);
        Frame();
    }

    eng::World world;
    sv::GameSettingManager* settings = nullptr;
};

}  // namespace svtest
