/*
 * Fades a canvas in and out around an aim and turns a drop on its area into OnCancelShot. Show is
 * gated by the canvas being enabled and Hide by the group being interactable, so repeated calls do
 * not restart a fade. Both go through Fade, which keeps a single tween.
 */
#include "launcher/CancelShotHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "launcher/DragController.h"

namespace sv {

void CancelShotHandler::OnEnable() {
    // The setup runs on the first enable only; later ones neither reset the canvas nor subscribe
    // again.
    if (initialized) return;
    initialized = true;
    canvas = GetComponent<eng::Canvas>();
    canvasGp = GetComponent<eng::CanvasGroup>();
    if (canvas) canvas->SetEnabled(false);
    if (canvasGp) {
        canvasGp->alpha = 0;
        canvasGp->interactable = false;
    }
    if (onSelectUI) onSelectUI->SetActive(false);
    if (cancelArea) {
        cancelArea->onPointerEnter.Add(this, &CancelShotHandler::CancelArea_onPointerEnter);
        cancelArea->onPointerExit.Add(this, &CancelShotHandler::CancelArea_onPointerExit);
        // The finger comes here from a press that began elsewhere, so its release arrives as a
        // drop; onPointerUp reports only presses begun on this element.
        cancelArea->onDrop.Add(this, &CancelShotHandler::CancelArea_onPointerUp);
    }
}

void CancelShotHandler::CancelArea_onPointerEnter() {
    if (onSelectUI) onSelectUI->SetActive(true);
    isSelected = true;
}

void CancelShotHandler::CancelArea_onPointerExit() {
    if (onSelectUI) onSelectUI->SetActive(false);
    isSelected = false;
}

void CancelShotHandler::CancelArea_onPointerUp() {
    Hide();
    if (!OnCancelShot.Empty()) OnCancelShot.Invoke();
}

void CancelShotHandler::Show() {
    if (!canvas || canvas->enabled()) return;
    canvas->SetEnabled(true);
    if (canvasGp) canvasGp->interactable = true;
    Fade(0, 1, false);
}

void CancelShotHandler::Hide() {
    if (!canvasGp || !canvasGp->interactable) return;
    // Turned off at the start of the fade, so a second Hide, for instance from an OnCancelShot
    // listener, returns early.
    canvasGp->interactable = false;
    Fade(1, 0, true);
}

void CancelShotHandler::OnHide() {
    if (canvas) canvas->SetEnabled(false);
}

void CancelShotHandler::Fade(float from, float to, bool hideAtEnd) {
    // One fade at a time: a fade-in still running would fight the fade-out. In real time, so an aim
    // dropped by the pause menu takes its cancel area with it.
    eng::Tweens().Cancel(fadeTween);
    // Applied at once, so a canvas just enabled by Show does not wait for the first tween update
    // to become transparent.
    if (canvasGp) canvasGp->alpha = from;
    eng::TweenBuilder tween =
        eng::Tweens().Value(gameObject(), from, to, fadeTime).IgnoreTimeScale().OnUpdate([this](float a) {
            if (canvasGp) canvasGp->alpha = a;
        });
    // The canvas must stay on until the fade ends, or the fade-out would not be seen.
    if (hideAtEnd) tween.OnComplete([this] { OnHide(); });
    fadeTween = tween.id();
}

}  // namespace sv
