#pragma once
// The real "MainMenu" scene, built headless on a 540 x 960 screen with the shipped resources and
// English texts, over a save written for the test, and a small "Gameplay" scene with its controller
// and a settings panel. Helpers feed the back key and presses, and find objects by name.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "audio/Setting.h"
#include "core/GameplaySceneController.h"
#include "core/LoadSceneManager.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "data/Localization.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "engine/services/Resources.h"
#include "engine/ui/UI.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SettingsPrefabs.h"

namespace svtest {

constexpr float kFrame = 1.0f / 60.0f;

class MenuSceneFixture : public ::testing::Test {
  protected:
    MenuSceneFixture() {
        eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
        eng::Screen::SetSize(540, 960);
        eng::Input::Reset();
        eng::Random::InitState(11);
        eng::Application::SetHeadless(true);
        eng::Application::ResetQuit();
        eng::Application::SetSystemLanguage(eng::SystemLanguage::English);
        eng::Application::SetPersistentDataPath(data.str());
        sv::Localization::Reset();
        eng::Preferences::Instance().CloseFile();
        eng::PlayerPrefs::DeleteAll();
        eng::PlayerPrefs::SetInt("TERM_USES_CHECK", 1);
        world.AddSystem(std::make_unique<eng::UISystem>(world));
        audio = world.AddSystem(std::make_unique<eng::AudioSystem>(true));
        world.RegisterScene("MainMenu", sv::MainMenuScene::Build);
        world.RegisterScene("Gameplay", [](eng::World& w) {
            w.CreateGameObject("GameplaySceneController")->AddComponent<sv::GameplaySceneController>();
            sv::SettingsPrefabs::BuildSetting();
        });
    }
    ~MenuSceneFixture() override {
        eng::Input::Reset();
        eng::Application::ResetQuit();
        eng::PlayerPrefs::DeleteAll();
    }

    /// Writes the save file the menu will read.
    void WriteSave(const std::string& json) const { std::ofstream(data.path() / "save_data.json") << json; }
    /// Builds the menu and runs its first frame (its start).
    void BuildMenu() {
        world.BuildNow("MainMenu");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(kFrame);
            eng::Input::EndFrame();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame) + 1); }
    void PressBack() {
        eng::Input::PressKey(eng::KeyCode::Escape);
        Frames(1);
        eng::Input::ReleaseKey(eng::KeyCode::Escape);
        Frames(1);
    }
    /// Presses the named button as a click would; false when it could not be clicked.
    bool Press(const std::string& name) {
        eng::Button* b = Get<eng::Button>(name);
        return b && b->Press();
    }
    /// A finger tap on the middle of a UI object, through the event system.
    void TapOn(const std::string& name) {
        auto* rect = Get<eng::RectTransform>(name);
        ASSERT_NE(rect, nullptr) << name;
        const eng::Vec2 at = eng::Canvas::CanvasToScreen(rect->WorldRect().Center());
        eng::Input::Pointer(eng::PointerPhase::Down, at);
        eng::Input::Pointer(eng::PointerPhase::Up, at);
        Frames(1);
    }
    /// A live object by name (active or not).
    eng::GameObject* Object(const std::string& name) const { return world.Find(name); }
    template <class T>
    T* Get(const std::string& name) const {
        eng::GameObject* go = Object(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Find() const {
        return world.FindObjectOfType<T>(true);
    }
    /// Drawn and answering the pointer: the object's canvases are all enabled.
    bool Shown(const std::string& name) const { return eng::Canvas::IsShown(Object(name)); }
    int PlayedClips(const std::string& clip) const {
        int n = 0;
        for (const auto& r : audio->requests())
            if (r.clip == clip) ++n;
        return n;
    }

    TempFolder data;
    eng::World world;
    eng::AudioSystem* audio = nullptr;
};

}  // namespace svtest
