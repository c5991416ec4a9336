#pragma once
// An on/off switch flipped by a click; its graphic (the check mark) is shown while on.
#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    /// Shown while on (its component is enabled and disabled).
    Ref<Graphic> graphic;
    CallbackList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the state; listeners hear it only when it changes and `notify` is set.
    void SetIsOn(bool value, bool notify = true);
    void OnPointerClick(const PointerEventData&) override { Press(); }
    /// What a click does: flips the state when the toggle can be clicked. False when it could not.
    bool Press();
    void Start() override { ShowGraphic(); }

  private:
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace eng
