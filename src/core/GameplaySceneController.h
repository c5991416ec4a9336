#pragma once
// The gameplay scene's controller: the back key (or the game controller's Start) with no panel
// open, and every pause or resume of the application, open the settings panel when the scene has
// one.
#include "core/SceneController.h"
#include "engine/core/CallbackList.h"

namespace sv {

class GameplaySceneController : public SceneController {
  public:
    /// Opens the settings panel (Setting.Open(true)); the panel subscribes itself (owner-bound), so
    /// the list is empty when the scene has no settings panel.
    eng::CallbackList<> openSetting;

    void CheckCanvas() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace sv
