/*
 * Runs the sound switches and the pause menu built around them. OnAwake wires the widgets,
 * restores the saved switches while the panel is hidden, then hooks the gameplay controller, which
 * is looked for again at each scene load. Open and OnClose share pausedGame, so closing restarts
 * game time only if opening stopped it. The switch handlers always refresh their marker but save
 * and make a sound only while the panel is shown.
 */
#include "audio/Setting.h"

#include <utility>

#include "audio/SoundManager.h"
#include "core/GameplaySceneController.h"
#include "core/LoadSceneManager.h"
#include "data/GameSettingManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "menus/PanelFade.h"
#include "ui/UIManager.h"

namespace sv {
namespace {

void ShowMarker(eng::Graphic* marker, bool isOn) {
    if (marker) marker->SetEnabled(!isOn);
}

void PressSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
}

}  // namespace

void Setting::OnAwake() {
    if (eng::Toggle* t = tgSfx.get()) t->onValueChanged.Add(this, &Setting::SfxSwitch);
    if (eng::Toggle* t = tgMusic.get()) t->onValueChanged.Add(this, &Setting::MusicSwitch);
    if (eng::Button* b = btnClose.get()) b->onClick.Add(this, &Setting::OnClose);
    if (eng::Button* b = btnHome.get()) b->onClick.Add(this, [this] { OnHome(false); });
    // Must come before the switches are restored: with the canvas still enabled, the handlers
    // added above would write the preferences back and play the press sound.
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    RestoreSwitch(tgSfx.get(), SFX_PREF);
    RestoreSwitch(tgMusic.get(), MUSIC_PREF);
    // With no saved preference RestoreSwitch changes nothing and no handler runs, so the markers
    // are set here from the switches as they stand.
    ShowMarker(sfxOffMarker.get(), IsSfxOn());
    ShowMarker(musicOffMarker.get(), IsMusicOn());
    gameObject()->world()->sceneLoaded().Add(this, &Setting::OnSceneLoaded);
    HookSceneController();
}

// A missing key leaves the switch in the state the scene gave it.
void Setting::RestoreSwitch(eng::Toggle* toggle, const char* key) {
    // Hidden, the switch handlers only update the markers.
    if (toggle && eng::PlayerPrefs::HasKey(key)) toggle->SetIsOn(eng::PlayerPrefs::GetFloat(key) > 0);
}

void Setting::OnSceneLoaded(const std::string& /*scene*/) {
    HookSceneController();
}

void Setting::HookSceneController() {
    auto* gameplay = dynamic_cast<GameplaySceneController*>(SceneController::Instance());
    // The cast gives null for no controller and for one of another kind. A second hook on the same
    // controller would call OpenFromPlay twice per request.
    if (!gameplay || hookedController == gameplay) return;
    gameplay->openSetting.Add(this, &Setting::OpenFromPlay);
    hookedController = gameplay;
}

bool Setting::IsSfxOn() const {
    const eng::Toggle* t = tgSfx.get();
    // Without a switch, sound counts as on.
    return !t || t->isOn;
}

bool Setting::IsMusicOn() const {
    const eng::Toggle* t = tgMusic.get();
    return !t || t->isOn;
}

bool Setting::IsShown() const {
    const eng::Canvas* c = canvas.get();
    return c && c->enabled();
}

void Setting::ResetHighscore() {
    if (UIManager* hud = gameObject()->world()->FindObjectOfType<UIManager>())
        hud->ResetHighScore();
    else
        UIManager::ClearHighScore();
}

void Setting::Open(bool homeEnable) {
    if (eng::Button* home = btnHome.get()) home->gameObject()->SetActive(homeEnable);
    // Time stops only when the hooked gameplay controller is the current one; opened elsewhere,
    // the panel leaves time alone.
    if (hookedController && hookedController.get() == SceneController::Instance()) {
        eng::Time::SetPaused(true);
        pausedGame = true;
    }
    PanelFade::Show(this, canvas.get(), canvasGp.get(), fadeTime);
}

void Setting::OnClose() {
    // The flag is cleared as it is read, so a repeated close does not release a pause it did not
    // make.
    if (std::exchange(pausedGame, false)) eng::Time::SetPaused(false);
    PanelFade::Close(this, canvas.get(), canvasGp.get(), fadeTime, [this] {
        // Undoes the lock that OnHome puts on the button.
        if (eng::Button* home = btnHome.get()) home->interactable = true;
    });
}

void Setting::OnHome(bool skipLevelMenu) {
    LoadSceneManager* scenes = LoadSceneManager::Instance();
    if (!scenes) return;
    if (GameSettingManager* settings = GameSettingManager::Instance();
        settings && settings->CurrentMode() == GameMode::Normal) {
        // These requests are set before the menu scene is loaded. With skipLevelMenu true, only
        // the episode list is requested.
        settings->SetLoadEpisodeMenu(true);
        if (!skipLevelMenu) settings->SetLoadLevelsMenu(true);
    }
    // Blocks a second press while the panel closes.
    if (eng::Button* home = btnHome.get()) home->interactable = false;
    scenes->LoadScene(LoadSceneManager::Scenes::MainMenu);
    OnClose();
}

void Setting::SfxSwitch(bool isOn) {
    ShowMarker(sfxOffMarker.get(), isOn);
    if (!IsShown()) return;
    eng::Log(eng::Format("SFX: {0}", isOn ? "True" : "False"));
    eng::PlayerPrefs::SetFloat(SFX_PREF, isOn ? 1.0f : 0.0f);
    PressSound();
}

void Setting::MusicSwitch(bool isOn) {
    ShowMarker(musicOffMarker.get(), isOn);
    if (!IsShown()) return;
    eng::Log(eng::Format("Music: {0}", isOn ? "True" : "False"));
    eng::PlayerPrefs::SetFloat(MUSIC_PREF, isOn ? 1.0f : 0.0f);
    PressSound();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayStopCurrentMusic(isOn);
}

}  // namespace sv
