/*
 * Fills a world with the main menu: first the service objects, then the menu controller, camera
 * and sky, then the panels. Panels are linked by passing pointers, so the levels panel has to
 * exist before the episodes panel that stores it, and the episodes panel before the main menu.
 */
#include "scenes/MainMenuScene.h"

#include "audio/SoundManager.h"
#include "core/LoadSceneManager.h"
#include "core/MenuSceneController.h"
#include "data/GameSettingManager.h"
#include "data/LoadSaveManager.h"
#include "data/RemoteSettingManager.h"
#include "engine/scene/World.h"
#include "menus/ExitGameConfirmation.h"
#include "menus/MainMenu.h"
#include "menus/PanelEpisodesCollection.h"
#include "scenes/MenuPrefabs.h"
#include "scenes/SettingsPrefabs.h"

namespace sv {

void MainMenuScene::Build(eng::World& world) {
    world.CreateGameObject("LoadSaveManager")->AddComponent<LoadSaveManager>();
    world.CreateGameObject("LoadSceneManager")->AddComponent<LoadSceneManager>();
    world.CreateGameObject("GameSettingManager")->AddComponent<GameSettingManager>();
    world.CreateGameObject("RemoteSettingManager")->AddComponent<RemoteSettingManager>();
    world.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
    SettingsPrefabs::BuildSetting();
    MenuPrefabs::BuildArtManager();

    auto* controller = world.CreateGameObject("MenuSceneController")->AddComponent<MenuSceneController>();
    MenuPrefabs::BuildCamera();
    MenuPrefabs::BuildSky();
    PanelLevelsCollection* levels = MenuPrefabs::BuildLevelsPanel();
    PanelEpisodesCollection* episodes = MenuPrefabs::BuildEpisodesPanel(levels);
    // C++ leaves the evaluation order of these arguments open, so the endless, collection and
    // terms panels may be built in any sequence; none of the three builders takes another's
    // result.
    MenuPrefabs::BuildMainMenu(episodes, MenuPrefabs::BuildEndlessPanel(),
                               MenuPrefabs::BuildCollectionPanel(), MenuPrefabs::BuildTermsPanel());
    ExitGameConfirmation* exit = MenuPrefabs::BuildExitDialog();
    controller->showExitGameConfirmation.Add(exit, &ExitGameConfirmation::Show);
}

}  // namespace sv
