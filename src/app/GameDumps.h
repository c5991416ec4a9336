#pragma once
// The test driver's view of play: `wait-until-ready` (the player may shoot), `dump launcher` (its
// balls, names, positions, ready flag and ballsReady) and `dump board` (rows, blocks with their
// cells and hit points, freed stars, and the obstacles and containers on the field with their
// kinds, positions and the hits a container still needs).
#include <nlohmann/json.hpp>

namespace eng {
class World;
}

namespace sv {

class BallLauncher;
class Constelation;
class ObstaclesSpawner;
class TestDriver;

nlohmann::json DumpLauncher(const BallLauncher* launcher);
nlohmann::json DumpBoard(const Constelation* board, const ObstaclesSpawner* spawner);
/// Registers the ready probe and the "launcher" and "board" dumps, reading the world at each use.
void RegisterGameDumps(TestDriver& driver, const eng::World& world);

}  // namespace sv
