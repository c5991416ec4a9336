/*
 * Shows the best Endless score and starts an Endless game after a delay. Pressing play locks the
 * panel and schedules StartLevelEndless, and closing the panel cancels that call by its name.
 * Showing and hiding go through PanelFade, which also keeps the scene's overlay stack up to date.
 */
#include "menus/PanelEndlessMode.h"

#include "audio/SoundManager.h"
#include "core/LoadSceneManager.h"
#include "data/GameSettingManager.h"
#include "data/LoadSaveManager.h"
#include "data/Localization.h"
#include "engine/core/Format.h"
#include "engine/ui/UI.h"
#include "menus/PanelFade.h"

namespace sv {
namespace {
// Shared by Invoke and CancelInvoke: with differing names, closing the panel would no longer stop
// the start.
constexpr const char* kStartLevelEndless = "StartLevelEndless";
}  // namespace

void PanelEndlessMode::Awake() {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (eng::CanvasGroup* g = canvasGp.get()) g->alpha = 0;
    if (eng::Button* b = btnClose.get()) b->onClick.Add(this, &PanelEndlessMode::OnClose);
    if (eng::Button* b = btnPlay.get()) b->onClick.Add(this, &PanelEndlessMode::OnPlayEndless);
}

void PanelEndlessMode::ShowPanel() {
    if (eng::Text* t = txtBestScore.get()) {
        const LoadSaveManager* saves = LoadSaveManager::Instance();
        const int best = saves ? saves->CurrentPlayerData().highScoreEndless : 0;
        t->text = eng::Format("{0}: {1}", Localization::GetTextOrMarker("en_best"), best);
    }
    PanelFade::Show(this, canvas.get(), canvasGp.get(), timeShowFade);
}

void PanelEndlessMode::OnClose() {
    // Backing out after play was pressed cancels the start.
    CancelInvoke(kStartLevelEndless);
    PanelFade::Close(this, canvas.get(), canvasGp.get(), timeShowFade);
}

void PanelEndlessMode::OnPlayEndless() {
    // Keeps a second press from scheduling another start during the delay. PanelFade::Show makes
    // the group interactable again at the next opening.
    if (eng::CanvasGroup* g = canvasGp.get()) g->interactable = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON_PLAY);
    Invoke([this] { StartLevelEndless(); }, delayStartGame, kStartLevelEndless);
}

void PanelEndlessMode::StartLevelEndless() {
    // The mode is switched before the load, so the gameplay scene finds Endless already set.
    if (GameSettingManager* settings = GameSettingManager::Instance())
        settings->SwitchMode(GameMode::Endless);
    if (LoadSceneManager* scenes = LoadSceneManager::Instance())
        scenes->LoadScene(LoadSceneManager::Scenes::Gameplay);
}

}  // namespace sv
