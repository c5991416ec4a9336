#include "scenes/Scenes.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/GameplayScene.h"
#include "scenes/SkyBackground.h"

namespace sv {

void RegisterScenes(eng::World& world) {
    world.RegisterScene(kMainMenuScene, [](eng::World& w) {
        auto* cam = w.CreateGameObject("Main Camera");
        cam->AddComponent<eng::Camera>()->orthographicSize = 5;
        SkyBackground::Create(nullptr, 7, 11);
    });
    world.RegisterScene(kGameplayScene, &GameplayScene::Build);
}

}  // namespace sv
