/*
 * Ties each scene name to the static Build function that makes it, so the world can load either by
 * name.
 */
#include "scenes/Scenes.h"

#include "engine/scene/World.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"

namespace sv {

void RegisterScenes(eng::World& world) {
    world.RegisterScene(kMainMenuScene, &MainMenuScene::Build);
    world.RegisterScene(kGameplayScene, &GameplayScene::Build);
}

}  // namespace sv
