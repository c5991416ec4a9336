#include "scenes/Scenes.h"

#include "engine/scene/World.h"

namespace sv {

void RegisterScenes(eng::World& world) {
    world.RegisterScene(kMainMenuScene, [](eng::World& w) { w.CreateGameObject("MainMenu"); });
    world.RegisterScene(kGameplayScene, [](eng::World& w) { w.CreateGameObject("Gameplay"); });
}

}  // namespace sv
