#pragma once
// The gameplay scene, built in code: camera and sky, the long-lived services, the scene controller,
// the board with its lines and pool, the level controller and the HUD.
#include <optional>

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

class GameplayScene {
  public:
    /// The first build of the scene selects this level (later loads keep the menu's choice).
    static void SetStartSelection(std::optional<StartSelection> selection);
    static void Build(eng::World& world);
};

}  // namespace sv
