#pragma once
// The Endless panel of the main menu: the best score so far and a play button that switches to
// Endless mode and loads the gameplay scene after a short delay.
#include "core/IOverlayCanvas.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
class Text;
}  // namespace eng

namespace sv {

class PanelEndlessMode : public eng::Component, public IOverlayCanvas {
  public:
    /// Seconds of the panel's fade.
    float timeShowFade = 0.25f;
    /// Seconds between the press of play and the scene load.
    float delayStartGame = 0.5f;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGp;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Button> btnPlay;
    /// Shows the best Endless score of the save ("en_best" and the score).
    eng::Ref<eng::Text> txtBestScore;

    void Awake() override;

    void ShowPanel();
    /// Closes the panel; a start that play set going is called off.
    void OnClose();
    void OnPlayEndless();
    void StartLevelEndless();
    void ActionOnCanvas() override { OnClose(); }
};

}  // namespace sv
