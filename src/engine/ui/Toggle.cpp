/*
 * Stores the new state and updates the check graphic before telling listeners, so a callback that
 * reads isOn sees the new value.
 */
#include "engine/ui/Toggle.h"

namespace eng {

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

bool Toggle::Press() {
    if (!CanBeClicked()) return false;
    SetIsOn(!isOn);
    return true;
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get(); g && g->enabled() != isOn) g->SetEnabled(isOn);
}

}  // namespace eng
