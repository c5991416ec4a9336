#pragma once
// The cancel area shown while the player aims: lifting the finger over it drops the shot. It fades
// in when the aim line is shown and out when the volley starts or the shot is cancelled.
#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace eng

namespace sv {

class DragController;

class CancelShotHandler : public eng::Component {
  public:
    /// The area over which a release cancels.
    eng::Ref<DragController> cancelArea;
    /// Seconds of the fade in and out.
    float fadeTime = 0.25f;
    /// Highlight shown while the finger is over the area.
    eng::Ref<eng::GameObject> onSelectUI;

    /// Raised when a shot is cancelled.
    eng::CallbackList<> OnCancelShot;

    /// The finger is over the area.
    bool IsSelected() const { return isSelected; }
    /// Fades the area in; nothing while its canvas is on.
    void Show();
    /// Fades the area out and then switches its canvas off; nothing while it is not interactable.
    void Hide();

    void OnEnable() override;

  private:
    void CancelArea_onPointerEnter();
    void CancelArea_onPointerExit();
    void CancelArea_onPointerUp();
    void OnHide();
    void Fade(float from, float to, bool hideAtEnd);

    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGp;
    bool isSelected = false;
    bool initialized = false;
    int fadeTween = -1;
};

}  // namespace sv
