#pragma once
// The game over screen's entry in the overlay stack: the back key acts as the retry button, during
// the continue countdown too.
#include "core/IOverlayCanvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Button;
}

namespace sv {

class GameoverPanel : public eng::Component, public IOverlayCanvas {
  public:
    eng::Ref<eng::Button> retryButton;

    /// Raises the retry button's click whatever popup is showing; nothing once retry was pressed.
    void ActionOnCanvas() override;
};

}  // namespace sv
