/*
 * Assembles the gameplay scene: the camera and sky, the services at the root, then one "Gameplay"
 * object holding the effects, pool, board, HUD, star grid, launcher and obstacles, wired together
 * through GameManager's fields. A start selection left by SetStartSelection waits in a shared slot
 * until the next Build takes it out and turns it into a mode, episode and level in the game
 * settings. It therefore has to be set before Build runs. Within Build, a piece that others take
 * as an argument is created before them.
 */
#include "scenes/GameplayScene.h"

#include <algorithm>
#include <utility>

#include "audio/SoundManager.h"
#include "core/CameraAspectRatioDynamic.h"
#include "core/GameplaySceneController.h"
#include "core/LoadSceneManager.h"
#include "core/PoolManager.h"
#include "data/GameSettingManager.h"
#include "data/LevelFileLoader.h"
#include "data/LoadSaveManager.h"
#include "data/RemoteSettingManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameOverCollider.h"
#include "gameplay/StarGridController.h"
#include "launcher/BallLauncher.h"
#include "scenes/BoardPrefabs.h"
#include "scenes/FxPrefabs.h"
#include "scenes/HudPrefabs.h"
#include "scenes/LauncherPrefabs.h"
#include "scenes/ObstaclePrefabs.h"
#include "scenes/PowerUpPrefabs.h"
#include "scenes/SettingsPrefabs.h"
#include "scenes/SkyBackground.h"
#include "scenes/StarGridPrefabs.h"
#include "ui/PanelTierStarsProgressHandler.h"
#include "ui/UIManager.h"
#include "ui/UINormalLevelCompleteHandler.h"
#include "ui/txtDamage.h"

namespace sv {
namespace {

// The slot is a function-local static, made on first use and handed out by reference so that the
// setter and BuildServices work on the same object.
std::optional<StartSelection>& PendingSelection() {
    static std::optional<StartSelection> selection;
    return selection;
}

/// Selects the command line's level in the game settings, before they wake.
void ApplySelection(GameSettingManager* settings, const StartSelection& selection) {
    // The mode is switched before any lookup, so it still applies when the episode or level is not
    // found and this function returns early.
    settings->SwitchMode(selection.mode);
    if (selection.mode != GameMode::Normal) return;
    NormalLevelLookup found = GameplayScene::FindNormalLevel(selection.episode, selection.level);
    // An empty episode covers both unreadable files and an unknown number, since FindNormalLevel
    // returns early in either case.
    if (!found.episode) {
        eng::LogWarning(eng::Format("No hay episodio {0} en NormalModeEpisodes", selection.episode));
        return;
    }
    if (!found.level) {
        eng::LogWarning(
            eng::Format("El episodio {0} no tiene nivel {1}", selection.episode, selection.level));
        return;
    }
    // Reached only when both were found, so an episode is not applied without one of its own
    // levels.
    settings->SetEpisode(*found.episode);
    settings->SetLevel(*found.level);
}

void BuildServices(eng::World& w) {
    // At the root, so they live on; a later scene's copies give way to them.
    w.CreateGameObject("LoadSaveManager")->AddComponent<LoadSaveManager>();
    w.CreateGameObject("LoadSceneManager")->AddComponent<LoadSceneManager>();
    auto* settings = w.CreateGameObject("GameSettingManager")->AddComponent<GameSettingManager>();
    w.CreateGameObject("RemoteSettingManager")->AddComponent<RemoteSettingManager>();
    w.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
    SettingsPrefabs::BuildSetting();
    // The exchange empties the slot while reading it, so one selection serves one build; a later
    // build finds nothing and skips ApplySelection.
    if (std::optional<StartSelection> selection = std::exchange(PendingSelection(), std::nullopt))
        ApplySelection(settings, *selection);
}

}  // namespace

// Matches the numbers stored in the data, not positions in the lists, and the first match wins.
// The result fills in stages: if episode 2 exists but has no level 99, filesRead is true, episode
// is set and level stays empty.
NormalLevelLookup GameplayScene::FindNormalLevel(int numberEpisode, int nivel) {
    NormalLevelLookup found;
    const std::optional<std::vector<EpisodeNormalMode>> episodes = LevelFileLoader::LoadNormalEpisodes();
    found.filesRead = episodes.has_value();
    if (!episodes) return found;
    auto episode = std::find_if(episodes->begin(), episodes->end(),
                                [&](const EpisodeNormalMode& e) { return e.numberEpisode == numberEpisode; });
    if (episode == episodes->end()) return found;
    // The loaded list is local and dies on return, so the result takes its own copy.
    found.episode = *episode;
    auto level = std::find_if(episode->levelsData.begin(), episode->levelsData.end(),
                              [&](const LevelNormalMode& l) { return l.nivel == nivel; });
    if (level != episode->levelsData.end()) found.level = *level;
    return found;
}

// Replaces a selection that is still waiting; nullopt clears it.
void GameplayScene::SetStartSelection(std::optional<StartSelection> selection) {
    PendingSelection() = selection;
}

void GameplayScene::Build(eng::World& w) {
    eng::GameObject* cameraObject = w.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    cameraObject->AddComponent<CameraAspectRatioDynamic>()->camRef = camera;
    SkyBackground::Create(nullptr, 10, 16);
    BuildServices(w);
    w.CreateGameObject("GameplaySceneController")->AddComponent<GameplaySceneController>();

    eng::GameObject* scene = w.CreateGameObject("Gameplay");
    // Parent for the scene's own pieces, unlike the services, which stay at the root.
    eng::Transform* root = &scene->transform();
    FxPrefabs::BuildFxManager(scene);
    PoolManager* pool = BoardPrefabs::BuildPool(root);
    // A factory, so no damage text is built here; the explicit return type converts the result to
    // the pool's general component pointer.
    pool->textDamagePrefab = [](eng::Transform* parent) -> eng::Component* {
        return HudPrefabs::BuildDamageText(parent);
    };
    eng::GameObject* startLine = BoardPrefabs::BuildStartLine(root);
    Constelation* board = BoardPrefabs::BuildBoard(root, startLine);
    GameOverCollider* bottomLine = BoardPrefabs::BuildBottomLine(root);
    // Goes to the HUD below, while the bottom line goes to the game manager.
    GameOverCollider* warningZone = BoardPrefabs::BuildWarningZone(root);
    BoardPrefabs::BuildWalls(root);

    auto* game = w.CreateGameObject("GameManager", scene)->AddComponent<GameManager>();
    game->constelation = board;
    game->gameOverTrigger = bottomLine;
    game->uiManager = HudPrefabs::BuildHud(root, warningZone);
    game->tierConfig = StarsTiersConfigSO::Load();
    // The complete screen's bar shows the bars whose marks the game credits.
    if (UINormalLevelCompleteHandler* screen = game->uiManager->uiNormalModeLvlComplete.get())
        if (PanelTierStarsProgressHandler* tiers = screen->pnlTierStars.get())
            tiers->tierConfig = game->tierConfig;
    game->starGridCtrll = StarGridPrefabs::BuildStarGrid(root);
    // Must be assigned before the power-ups and the aim setup below, which both read it; the last
    // line also dereferences it, so a launcher is required.
    game->bLauncher = LauncherPrefabs::BuildLauncher(root);
    PowerUpPrefabs::BuildGameplayPowerUps(root, game->bLauncher.get());
    ObstaclePrefabs::BuildSpawner(root, game, pool);
    ObstaclePrefabs::HideBoundsFromAim(game->bLauncher->launchPreview.get());
}

}  // namespace sv
