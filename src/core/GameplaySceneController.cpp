/*
 * Takes the back key only when no overlay is open, returning before the base class handles it too.
 */
#include "core/GameplaySceneController.h"

namespace sv {

void GameplaySceneController::CheckCanvas() {
    if (BackKeyDown() && !HasOpenOverlay()) {
        openSetting.Invoke();
        return;
    }
    SceneController::CheckCanvas();
}

void GameplaySceneController::OnApplicationPause(bool /*paused*/) {
    openSetting.Invoke();
}

}  // namespace sv
