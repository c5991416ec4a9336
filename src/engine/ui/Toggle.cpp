#include "engine/ui/Toggle.h"

namespace eng {

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

bool Toggle::Press() {
    if (!CanBeClicked()) return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace eng
