/*
 * Turns a click or a submit into onClick, or into onRefused when the button's own interactable
 * flag stands in the way.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

bool Button::Press() {
    if (!CanBeClicked()) {
        if (!interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject()) &&
            Canvas::IsShown(gameObject()))
            onRefused.Invoke();
        return false;
    }
    onClick.Invoke();
    return true;
}

}  // namespace eng
