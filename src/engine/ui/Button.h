#pragma once
// A button: a click on it (press and release over it) raises onClick while it is interactable, and
// onRefused while it is shown but switched off itself, so the game can say why.
#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
  public:
    CallbackList<> onClick;
    /// A click on the button while it is on screen and its canvas groups take presses, but it is not
    /// interactable itself.
    CallbackList<> onRefused;
    void OnPointerClick(const PointerEventData&) override { Press(); }
    /// What a click does (the test driver's "press"): raises onClick when the button is active,
    /// interactable and on a shown canvas. False when it could not be clicked.
    bool Press();
    bool Submit() override { return Press(); }
};

}  // namespace eng
