#pragma once
// The game over screen's entry in the overlay stack: on the continue offer the back key declines it
// ("No thanks"), so that an Endless run is never ended without the question; on the failed popup it
// acts as the retry button.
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
    /// The continue offer's "No thanks".
    eng::Ref<eng::Button> declineButton;

    /// Presses "No thanks" while the offer shows, else raises the retry button's click; nothing
    /// once retry was pressed.
    void ActionOnCanvas() override;
};

}  // namespace sv
