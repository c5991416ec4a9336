/*
 * Requests the exit confirmation only without an open overlay; otherwise the base class decides.
 */
#include "core/MenuSceneController.h"

namespace sv {

void MenuSceneController::CheckCanvas() {
    if (BackKeyDown() && !HasOpenOverlay()) {
        showExitGameConfirmation.Invoke();
        return;
    }
    SceneController::CheckCanvas();
}

}  // namespace sv
