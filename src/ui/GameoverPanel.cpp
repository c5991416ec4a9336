#include "ui/GameoverPanel.h"

#include "engine/ui/Button.h"

namespace sv {

void GameoverPanel::ActionOnCanvas() {
    eng::Button* button = retryButton.get();
    // The failed popup holding the button may still be hidden (countdown), so the click is raised
    // directly; a retry already pressed left the button not interactable.
    if (button && button->interactable) button->onClick.Invoke();
}

}  // namespace sv
