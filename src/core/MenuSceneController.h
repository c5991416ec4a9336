#pragma once
// The main menu's scene controller: the back key with no panel open asks to leave the game.
#include "core/SceneController.h"
#include "engine/core/CallbackList.h"

namespace sv {

class MenuSceneController : public SceneController {
  public:
    /// Shows the exit confirmation; the exit dialog subscribes its Show here (owner-bound).
    eng::CallbackList<> showExitGameConfirmation;

    void CheckCanvas() override;
};

}  // namespace sv
