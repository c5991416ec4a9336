#pragma once
// An on/off switch flipped by a click; its graphic (the check mark) is shown while on (also when
// isOn is written directly, from the next LateUpdate).
#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    /// Shown while on (its component is enabled and disabled).
    Ref<Graphic> graphic;
    CallbackList<bool> onValueChanged;
    bool isOn = false;

    /// Sets the state; listeners hear it only when it changes and `notify` is set.
    void SetIsOn(bool value, bool notify = true);
    void OnPointerClick(const PointerEventData&) override { Press(); }
    /// What a click does: flips the state when the toggle can be clicked. False when it could not.
    bool Press();
    bool Submit() override { return Press(); }
    void Start() override { ShowGraphic(); }

  protected:
    void RefreshVisuals() override { ShowGraphic(); }

  private:
    void ShowGraphic();
};

}  // namespace eng
