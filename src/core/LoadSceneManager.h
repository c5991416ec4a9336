#pragma once
// Switches between the two scenes of the game. The scene it is going to is reported at once; the
// load itself completes a frame later, and a second request replaces a load still in progress.
#include "core/Singleton.h"
#include "engine/time/Routine.h"

namespace sv {

class LoadSceneManager : public Singleton<LoadSceneManager> {
  public:
    enum class Scenes { MainMenu = 0, Gameplay = 1 };

    /// The engine's name of a scene ("MainMenu", "Gameplay").
    static const char* SceneName(Scenes scene);

    Scenes CurrentScene() const { return currentScene; }
    void LoadScene(Scenes scene);

    int ExecutionOrder() const override { return -11; }

  protected:
    void OnAwake() override;

  private:
    eng::Routine LoadSceneAsync(Scenes scene);

    Scenes currentScene = Scenes::MainMenu;
    eng::RoutineHandle rutineLoadScene;
};

}  // namespace sv
