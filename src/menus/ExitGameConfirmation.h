#pragma once
// The main menu's dialog asking whether to leave the game, shown by the back key when no other
// panel is open. Its confirm button quits (the save manager writes the record as the application
// quits); the back key or its cancel button dismisses it.
#include "core/IOverlayCanvas.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
}  // namespace eng

namespace sv {

class ExitGameConfirmation : public eng::Component, public IOverlayCanvas {
  public:
    /// Seconds of the fade in and out.
    float showFadeTime = 0.5f;
    /// The confirm button: it quits.
    eng::Ref<eng::Button> btnClose;
    /// Dismisses the dialog.
    eng::Ref<eng::Button> btnCancel;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGP;

    void Awake() override;

    void Show();
    void StartClose();
    void OnClose();
    void OnPressClose();
    void ActionOnCanvas() override { StartClose(); }

    bool IsShow() const { return isShow; }

  private:
    bool isShow = false;
};

}  // namespace sv
