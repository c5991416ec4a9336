#include "ui/GameoverPanel.h"

#include "engine/ui/Button.h"

namespace sv {

void GameoverPanel::ActionOnCanvas() {
    // The decline button takes the press only while its popup is on screen.
    if (eng::Button* decline = declineButton.get(); decline && decline->Press()) return;
    eng::Button* button = retryButton.get();
    // The failed popup holding the button may still be fading in, so the click is raised directly; a
    // retry already pressed left the button not interactable.
    if (button && button->interactable) button->onClick.Invoke();
}

}  // namespace sv
