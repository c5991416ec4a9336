#include "core/LoadSceneManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace sv {

const char* LoadSceneManager::SceneName(Scenes scene) {
    return scene == Scenes::Gameplay ? "Gameplay" : "MainMenu";
}

void LoadSceneManager::OnAwake() {
    // A run started straight in the gameplay scene (--mode) must not report the main menu.
    if (gameObject()->world()->activeScene() == SceneName(Scenes::Gameplay)) currentScene = Scenes::Gameplay;
}

void LoadSceneManager::LoadScene(Scenes scene) {
    currentScene = scene;
    if (rutineLoadScene) StopCoroutine(rutineLoadScene);
    rutineLoadScene = StartCoroutine(LoadSceneAsync(scene));
}

eng::Routine LoadSceneManager::LoadSceneAsync(Scenes scene) {
    auto operation = gameObject()->world()->LoadScene(SceneName(scene));
    while (!operation->isDone) co_await eng::NextFrame{};
    eng::Log(eng::Format("Scenea: <b>{0}</b> cargada!", SceneName(scene)));
}

}  // namespace sv
