/*
 * Fades the exit dialog in and out and quits on confirmation. The confirm button is switched off
 * when closing or quitting begins, and switched on again by Show or once OnClose has run.
 */
#include "menus/ExitGameConfirmation.h"

#include "audio/SoundManager.h"
#include "engine/services/Application.h"
#include "engine/ui/UI.h"
#include "menus/PanelFade.h"

namespace sv {

void ExitGameConfirmation::Awake() {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (eng::Button* b = btnClose.get()) b->onClick.Add(this, &ExitGameConfirmation::OnPressClose);
    if (eng::Button* b = btnCancel.get()) b->onClick.Add(this, &ExitGameConfirmation::StartClose);
}

void ExitGameConfirmation::Show() {
    // Shown again while it fades out: the confirm button must work again.
    if (eng::Button* b = btnClose.get()) b->interactable = true;
    PanelFade::Show(this, canvas.get(), canvasGP.get(), showFadeTime);
    isShow = true;
}

void ExitGameConfirmation::OnPressClose() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
    // Switched off before quitting, so a second press cannot repeat the request.
    if (eng::Button* b = btnClose.get()) b->interactable = false;
    eng::Application::Quit();
}

void ExitGameConfirmation::StartClose() {
    if (eng::Button* b = btnClose.get()) b->interactable = false;
    // The canvas stays enabled so that the fade can be seen; OnClose, passed as the callback,
    // disables it afterwards.
    PanelFade::Close(this, canvas.get(), canvasGP.get(), showFadeTime, [this] { OnClose(); });
}

void ExitGameConfirmation::OnClose() {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (eng::Button* b = btnClose.get()) b->interactable = true;
}

}  // namespace sv
