/*
 * Works out the target graphic's tint afresh in each LateUpdate from the pointer flags and the
 * interactable state, where not being interactable wins over being pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

bool Selectable::CanBeClicked() const {
    return isActiveAndEnabled() && IsInteractable() && Canvas::IsShown(gameObject());
}

void Selectable::LateUpdate() {
    if (!targetGraphic.WasSet()) targetGraphic = GetComponent<Graphic>();
    if (Graphic* g = targetGraphic.get())
        g->tint = !IsInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor;
    RefreshVisuals();
}

void Selectable::OnDisable() {
    // Clearing both flags keeps a widget disabled in mid-press from coming back pressed.
    pointerDown_ = pointerInside_ = false;
    if (Graphic* g = targetGraphic.get()) g->tint = normalColor;
}

}  // namespace eng
