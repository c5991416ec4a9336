#pragma once
// The gameplay scene as the game builds it from the shipped files, in a world of its own with a
// fresh data folder. The test builds the scene (world.BuildNow("Gameplay")) once it has chosen the
// level and written any save; everything the fixture changed is put back afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/LoadSaveManagerTempFolder.h"
#include "data/Localization.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "gameplay/GameManager.h"
#include "scenes/GameplayScene.h"

namespace svtest {

class GameplaySceneFixture : public ::testing::Test {
  protected:
    explicit GameplaySceneFixture(uint64_t seed) {
        eng::Random::InitState(seed);
        eng::Screen::SetSize(540, 960);
        eng::Input::Reset();
        oldRoot = eng::Resources::Root();
        oldData = eng::Application::persistentDataPath();
        eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
        eng::Application::SetPersistentDataPath(data.str());
        sv::Localization::Reset();
        world.AddSystem(std::make_unique<eng::UISystem>(world));
        world.RegisterScene("MainMenu", [](eng::World&) {});
        world.RegisterScene("Gameplay", &sv::GameplayScene::Build);
    }
    ~GameplaySceneFixture() override {
        world.Clear();
        sv::Localization::Reset();
        eng::Resources::SetRoot(oldRoot);
        eng::Application::SetPersistentDataPath(oldData);
        eng::Input::Reset();
        eng::Time::SetTimeScale(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(1.0f / 60);
            eng::Input::EndFrame();
        }
    }
    bool FramesUntil(const std::function<bool()>& pred, int limit = 3000) {
        for (int i = 0; i < limit && !pred(); ++i) Frames(1);
        return pred();
    }

    TempFolder data;
    std::string oldRoot, oldData;
    eng::World world;
    sv::GameManager* gm = nullptr;
};

}  // namespace svtest
