#include "core/GameplaySceneController.h"

#include "engine/input/Input.h"

namespace sv {

void GameplaySceneController::CheckCanvas() {
    // The game controller's Start pauses play, and in the pause menu it resumes: a back key of play.
    if (!BackKeyDown() && !eng::Input::GetPadButtonDown(eng::PadButton::Start)) return;
    if (HasOpenOverlay())
        AnswerTopOverlay();
    else
        openSetting.Invoke();
}

void GameplaySceneController::OnApplicationPause(bool /*paused*/) {
    openSetting.Invoke();
}

}  // namespace sv
