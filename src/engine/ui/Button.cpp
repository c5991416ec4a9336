/*
 * Raises onClick only if CanBeClicked() agrees, and returns whether it did.
 */
#include "engine/ui/Button.h"

namespace eng {

bool Button::Press() {
    if (!CanBeClicked()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace eng
