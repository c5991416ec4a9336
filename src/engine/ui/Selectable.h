#pragma once
// Base of the widgets a player presses. Its target graphic is tinted while pressed and dimmed
// while not interactable. The keys and the game controller reach it through the event system's
// focus (Submit is what their press does).
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    bool interactable = true;
    /// Tinted by the state; when not set, the graphic on this object (looked up until there is one).
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Interactable, and inside canvas groups that are all interactable.
    bool IsInteractable() const;
    /// Held down by the pointer, which is over it.
    bool isPressed() const { return pointerDown_ && pointerInside_; }
    /// Active, enabled, interactable and on a shown canvas: what a click needs.
    bool CanBeClicked() const;
    /// What a click does, for the focused widget; false when it could not be pressed.
    virtual bool Submit() { return false; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData&) override { pointerDown_ = true; }
    void OnPointerUp(const PointerEventData&) override { pointerDown_ = false; }
    void OnPointerEnter(const PointerEventData&) override { pointerInside_ = true; }
    void OnPointerExit(const PointerEventData&) override { pointerInside_ = false; }

  protected:
    /// Called every LateUpdate after the tint, for a widget's own visuals.
    virtual void RefreshVisuals() {}

  private:
    bool pointerDown_ = false, pointerInside_ = false;
};

}  // namespace eng
