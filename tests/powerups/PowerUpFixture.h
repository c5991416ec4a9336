#pragma once
// A headless gameplay scene with the power-ups as the game builds them: the board's playfield and
// level controller, the launcher, the save manager reading a save file from a fresh data folder,
// the scene controller, the claim popup, the super ball and the panel with the inventory. A test
// writes the save, builds the scene in a mode and plays the level's start.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameplaySceneController.h"
#include "data/LoadSaveManager.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "gameplay/BoardFixture.h"
#include "launcher/BallLauncher.h"
#include "powerups/PowerUpClaimHandler.h"
#include "powerups/PowerUpHandler.h"
#include "powerups/PowerUpManager.h"
#include "scenes/LauncherPrefabs.h"
#include "scenes/PowerUpPrefabs.h"

namespace powerup_test {

class PowerUpTest : public ::testing::Test {
  public:
    PowerUpTest() {
        eng::Screen::SetSize(540, 960);
        eng::Input::Reset();
        eng::logcapture::Clear();
        oldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
        oldDataPath = eng::Application::persistentDataPath();
        eng::Application::SetPersistentDataPath(data.str());
        f.world.AddSystem(std::make_unique<eng::UISystem>(f.world));
    }
    ~PowerUpTest() override {
        f.world.Clear();
        eng::Time::SetTimeScale(1);
        eng::Input::Reset();
        eng::Application::SetPersistentDataPath(oldDataPath);
        eng::Resources::SetRoot(oldRoot);
    }

    /// The save file the save manager reads when the scene starts.
    void WriteSave(const sv::PlayerSaveData& save) {
        std::ofstream(data.path() / "save_data.json", std::ios::binary) << save.ToJsonText();
    }

    /// Builds the scene around a level of these blocks; `prepare` adjusts it before it starts.
    void Build(std::vector<sv::BlockData> blocks, sv::GameMode mode = sv::GameMode::Normal,
               bool debug = false, const std::function<void(PowerUpTest&)>& prepare = {}) {
        f.Build(std::move(blocks), 9, [&](svtest::BoardFixture& board) {
            eng::World& w = board.world;
            board.settings->SwitchMode(mode);
            board.settings->debugMode = debug;
            save = w.CreateGameObject("LoadSaveManager")->AddComponent<sv::LoadSaveManager>();
            w.CreateGameObject("SceneController")->AddComponent<sv::GameplaySceneController>();
            eng::GameObject* cam = w.CreateGameObject("Main Camera");
            cam->SetTag("MainCamera");
            cam->AddComponent<eng::Camera>()->orthographicSize = 5.68f;
            eng::Transform* scene = &board.gm->transform().parent()->gameObject()->transform();
            launcher = sv::LauncherPrefabs::BuildLauncher(scene);
            board.gm->bLauncher = launcher;
            inventory = sv::PowerUpPrefabs::BuildGameplayPowerUps(scene, launcher);
            claim = w.FindObjectOfType<sv::PowerUpClaimHandler>(true);
            if (prepare) prepare(*this);
        });
    }

    /// The level's start: the initial rows, the end of the start animation, the first gathering.
    void StartLevel() {
        f.StartLevel();
        launcher->CheckReturn();
        ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            f.Frame();
            eng::Input::EndFrame();
        }
    }
    bool FramesUntil(const std::function<bool()>& pred, int limit = 1200) {
        for (int i = 0; i < limit && !pred(); ++i) Frames(1);
        return pred();
    }

    sv::PowerUpHandler* PowerUp(sv::PowerUpType type) const { return inventory->GetPowerUp(type); }
    std::string Counter(sv::PowerUpType type) const { return PowerUp(type)->txtCountValue->text; }
    /// Whether a click on the power-up's button would reach it.
    bool Clickable(sv::PowerUpType type) const {
        eng::Button* button = PowerUp(type)->BtnActive();
        return button->enabled() && button->IsInteractable();
    }
    /// The save record's count of a power-up, or -1 when it has no entry.
    int SavedCount(sv::PowerUpType type) const {
        int found = -1;
        for (const auto& entry : save->CurrentPlayerData().powerUpsRemaining)
            if (entry.type == type) {
                EXPECT_EQ(found, -1) << "one entry per type";
                found = entry.count;
            }
        return found;
    }

    svtest::TempFolder data;
    std::string oldDataPath, oldRoot;
    svtest::BoardFixture f;
    sv::LoadSaveManager* save = nullptr;
    sv::BallLauncher* launcher = nullptr;
    sv::PowerUpManager* inventory = nullptr;
    sv::PowerUpClaimHandler* claim = nullptr;
};

/// A row of three ordinary blocks and, one row step above, a second row of two.
inline std::vector<sv::BlockData> TwoRows() {
    using svtest::Record;
    return {Record("15A", 0, 0), Record("15B", 1, 0), Record("15C", 2, 0), Record("14A", 0, 0.45f),
            Record("14B", 1, 0.45f)};
}

}  // namespace powerup_test
