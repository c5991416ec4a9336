#pragma once
// The settings panel: the sound-effects and music switches, remembered in the preferences
// ("SFX_PREF", "MUSIC_PREF": 1 on, 0 off), a close button and a home button. The sound manager asks
// it whether effects and music are on. In the gameplay scene it is the pause menu: the back key with
// no panel open, every application pause and resume, and the HUD's options button open it with the
// home button shown. A copy at the root of its scene lives for the whole run and hooks itself to
// each gameplay scene's controller as that scene loads.
#include <string>

#include "core/IOverlayCanvas.h"
#include "core/Singleton.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Toggle;
}  // namespace eng

namespace sv {

class GameplaySceneController;

class Setting : public Singleton<Setting>, public IOverlayCanvas {
  public:
    static constexpr const char* SFX_PREF = "SFX_PREF";
    static constexpr const char* MUSIC_PREF = "MUSIC_PREF";

    /// Sound effects on or off; its state before the preferences are read is the scene's default.
    eng::Ref<eng::Toggle> tgSfx;
    /// Music on or off.
    eng::Ref<eng::Toggle> tgMusic;
    /// The switches' "off" markers, shown exactly while their switch is off.
    eng::Ref<eng::Graphic> sfxOffMarker;
    eng::Ref<eng::Graphic> musicOffMarker;
    eng::Ref<eng::Button> btnClose;
    /// Back to the main menu; shown only when opened from play.
    eng::Ref<eng::Button> btnHome;
    /// Seconds of the fade in and out.
    float fadeTime = 0.25f;
    eng::Ref<eng::CanvasGroup> canvasGp;
    /// Enabled while the panel is shown.
    eng::Ref<eng::Canvas> canvas;

    int ExecutionOrder() const override { return -9; }

    /// Shows the panel; homeEnable shows or hides the home button. Over play it is the pause: game
    /// time stands still (the time scale, a volley's speed-up included, is kept) until it closes.
    void Open(bool homeEnable);
    /// Open(true): the pause menu of play.
    void OpenFromPlay() { Open(true); }
    void OnClose();
    void OnHome() { OnHome(false); }
    /// Leaves play for the main menu, which reopens the episode list and, unless skipLevelMenu, the
    /// level list of the episode played (Normal mode only).
    void OnHome(bool skipLevelMenu);
    void SfxSwitch(bool isOn);
    void MusicSwitch(bool isOn);
    bool IsSfxOn() const;
    bool IsMusicOn() const;
    /// Shown: the drawing surface is enabled (also while fading out).
    bool IsShown() const;
    void ActionOnCanvas() override { OnClose(); }
    /// Clears the Endless best score: through the HUD when play is on, else in the save record.
    void ResetHighscore();

  protected:
    void OnAwake() override;

  private:
    /// Hooks Open(true) to the new scene's gameplay controller.
    void OnSceneLoaded(const std::string& scene);
    void HookSceneController();
    static void RestoreSwitch(eng::Toggle* toggle, const char* key);

    eng::Ref<GameplaySceneController> hookedController;
    /// The panel stopped game time when it opened over play; closing lets it run again.
    bool pausedGame = false;
};

}  // namespace sv
