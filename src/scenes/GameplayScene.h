#pragma once
// The gameplay scene, built in code: camera and sky, the long-lived services, the scene controller,
// the board with its lines and pool, the level controller and the HUD.
#include <optional>

#include "data/EpisodeNormalMode.h"
#include "data/GameMode.h"

namespace eng {
class World;
}

namespace sv {

/// A level chosen on the command line, to play without passing through the main menu.
struct StartSelection {
    GameMode mode = GameMode::Normal;
    int episode = 1;  ///< numberEpisode
    int level = 1;    ///< nivel
};

/// Where a Normal-mode selection stands in the level files.
struct NormalLevelLookup {
    bool filesRead = false;                    ///< the episodes file could be read
    std::optional<EpisodeNormalMode> episode;  ///< the episode numbered so, if any
    std::optional<LevelNormalMode> level;      ///< its level numbered so, if any
};

class GameplayScene {
  public:
    /// Looks an episode and level up in the Normal-mode level file.
    static NormalLevelLookup FindNormalLevel(int numberEpisode, int nivel);
    /// The first build of the scene selects this level (later loads keep the menu's choice).
    static void SetStartSelection(std::optional<StartSelection> selection);
    static void Build(eng::World& world);
};

}  // namespace sv
