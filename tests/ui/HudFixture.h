/*
 * Builds a playable HUD scene in a private world and lets a test drive it frame by frame. The
 * constructor points the process-wide resource root, data path and language at test values, and
 * the destructor puts them back. A test calls Build first, which registers and builds the scene
 * and fills the public pointers; until then they are null. After that it raises events or feeds
 * input, advances time with Frame or Run, and reads the results through those pointers.
 */
#pragma once
// A gameplay scene for HUD tests on a 540 x 960 screen: the services the HUD reads, the scene
// controller, a level controller playing from the shipped level files, and the HUD from its prefab.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Events.h"
#include "core/GameplaySceneController.h"
#include "core/LoadSceneManager.h"
#include "data/GameSettingManager.h"
#include "data/LoadSaveManager.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "data/Localization.h"
#include "data/RemoteSettingManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"
#include "engine/ui/UI.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameOverCollider.h"
#include "scenes/HudPrefabs.h"
#include "ui/UIManager.h"

namespace hudtest {

constexpr float kFrame = 1.0f / 60.0f;

/// Counts the raises of a global event.
struct EventProbe : eng::Component {
    int count = 0;
    // Build subscribes this to OnContinue, so `count` tells how many continues were really taken.
    void Hear() { ++count; }
};

class HudFixture : public ::testing::Test {
  public:
    HudFixture() {
        // A fixed seed gives each test the same random draws on every run.
        eng::Random::InitState(11);
        eng::Screen::SetSize(540, 960);
        eng::Input::Reset();
        oldRoot = eng::Resources::Root();
        oldData = eng::Application::persistentDataPath();
        oldLanguage = eng::Application::systemLanguage();
        // The temp folder gets its own resource tree, so the tests never write into the shipped
        // one.
        eng::Resources::SetRoot(MakeResources(data.path() / "resources"));
        eng::Application::SetPersistentDataPath(data.str());
        eng::Application::SetSystemLanguage(eng::SystemLanguage::English);
        sv::Localization::Reset();
        eng::logcapture::Clear();
        world.AddSystem(std::make_unique<eng::UISystem>(world));
        // An empty scene is enough for the ways home: the load has a registered target, and no
        // menu is built.
        world.RegisterScene("MainMenu", [](eng::World&) {});
    }
    ~HudFixture() override {
        // The scene goes first, while its folders and settings are still the ones it was built
        // with.
        world.Clear();
        sv::Localization::Reset();
        eng::Resources::SetRoot(oldRoot);
        eng::Application::SetPersistentDataPath(oldData);
        eng::Application::SetSystemLanguage(oldLanguage);
        eng::Input::Reset();
    }

    /// Builds the scene in `mode` with `continueLimit` continues; `prepare` runs before it starts.
    void Build(sv::GameMode mode, int continueLimit = 1,
               const std::function<void(HudFixture&)>& prepare = {}) {
        // The builder stays registered after Build returns and can run again when the game loads
        // "Gameplay", so it holds its arguments by value. A second run points the members at the
        // new objects.
        world.RegisterScene("Gameplay", [this, mode, continueLimit, prepare](eng::World& w) {
            saves = w.CreateGameObject("LoadSaveManager")->AddComponent<sv::LoadSaveManager>();
            loader = w.CreateGameObject("LoadSceneManager")->AddComponent<sv::LoadSceneManager>();
            settings = w.CreateGameObject("GameSettingManager")->AddComponent<sv::GameSettingManager>();
            settings->SwitchMode(mode);
            if (mode == sv::GameMode::Normal) SelectTwoLevelEpisode(*settings);
            auto* remote =
                w.CreateGameObject("RemoteSettingManager")->AddComponent<sv::RemoteSettingManager>();
            // Set while the scene is being built, before the first frame.
            remote->gameplay_continue_limit = continueLimit;
            controller = w.CreateGameObject("Controller")->AddComponent<sv::GameplaySceneController>();
            eng::GameObject* scene = w.CreateGameObject("Gameplay");
            game = w.CreateGameObject("GameManager", scene)->AddComponent<sv::GameManager>();
            // Comes before the HUD, because BuildHud takes the zone as an argument.
            warningZone = w.CreateGameObject("WarningZone", scene)->AddComponent<sv::GameOverCollider>();
            ui = sv::HudPrefabs::BuildHud(&scene->transform(), warningZone);
            game->uiManager = ui;
            continues = w.CreateGameObject("ContinueProbe", scene)->AddComponent<EventProbe>();
            sv::Events::OnContinue.Add(continues, &EventProbe::Hear);
            // Last in the builder, so `prepare` finds every pointer set and can still change saves
            // or the selection before the first Start.
            if (prepare) prepare(*this);
        });
        world.BuildNow("Gameplay");
        Frame();  // every Start
    }

    /// An Orion episode of two one-block levels, the first selected.
    static void SelectTwoLevelEpisode(sv::GameSettingManager& settings) {
        sv::BlockData block;
        block.blockType = sv::CellType::Block;
        block.posCell = "8G";
        block.posX = "0";
        block.posY = "0";
        sv::EpisodeNormalMode episode;
        episode.typeConstelation = sv::TypeConstelation::Orion;
        episode.levelsData.resize(2);
        // The levels get nivel 1 and 2 and share the same block, so the selected first level has a
        // next one and the second is the last.
        for (int i = 0; i < 2; ++i) {
            episode.levelsData[i].nivel = i + 1;
            episode.levelsData[i].stateLevel.typeConstelation = sv::TypeConstelation::Orion;
            episode.levelsData[i].stateLevel.blockData = {block};
        }
        settings.SetEpisode(episode);
        settings.SetLevel(episode.levelsData[0]);
    }

    // Input queued before the call is seen by this frame; EndFrame then closes it, so a press
    // doesn't count as new in the next one.
    void Frame() {
        world.Frame(kFrame);
        eng::Input::EndFrame();
    }
    void Run(float seconds) {
        // The added half rounds to the nearest frame: 0.95 s is 57 frames, even if the float
        // division lands just under 57.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Frame();
    }
    static bool Shown(const eng::Ref<eng::Canvas>& canvas) {
        // An empty reference counts as not shown, so a canvas that was never wired fails a "shown"
        // check instead of crashing.
        return canvas && eng::Canvas::IsShown(canvas->gameObject());
    }

    /// The shipped texts and praise table with the small level files of the data tests (the shipped
    /// level files take long to read in a debug build).
    static std::string MakeResources(const std::filesystem::path& root) {
        namespace fs = std::filesystem;
        const fs::path shipped(STARVOLLEY_SOURCE_RESOURCES);
        // Copying a single file doesn't create its parent folders, so they have to exist first.
        fs::create_directories(root / "Localization");
        fs::create_directories(root / "config");
        fs::copy(shipped / "Localization" / "enUS.json", root / "Localization" / "enUS.json");
        fs::copy(shipped / "config" / "feedback.json", root / "config" / "feedback.json");
        // Without a recursive option this creates `levels` and copies only the files directly
        // inside it.
        fs::copy(shipped.parent_path() / "tests" / "data" / "fixtures" / "good" / "levels", root / "levels");
        return root.string();
    }

    // Declared before the world, so it is destroyed after it and the folder outlives every object
    // in the scene.
    svtest::TempFolder data;
    eng::World world;
    // The world owns these objects; after world.Clear() the pointers are stale until the next
    // Build.
    sv::LoadSaveManager* saves = nullptr;
    sv::LoadSceneManager* loader = nullptr;
    sv::GameSettingManager* settings = nullptr;
    sv::GameplaySceneController* controller = nullptr;
    sv::GameManager* game = nullptr;
    sv::GameOverCollider* warningZone = nullptr;
    sv::UIManager* ui = nullptr;
    EventProbe* continues = nullptr;

  private:
    std::string oldRoot, oldData;
    eng::SystemLanguage oldLanguage{};
};

}  // namespace hudtest
