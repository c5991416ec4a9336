#pragma once
// The test driver's view of play: `wait-until-ready` (the player may shoot), `dump launcher` (its
// balls, names, positions, ready flag and ballsReady) and `dump board` (rows, blocks with their
// cells and hit points, freed stars).
#include <nlohmann/json.hpp>

namespace eng {
class World;
}

namespace sv {

class BallLauncher;
class Constelation;
class TestDriver;

nlohmann::json DumpLauncher(const BallLauncher* launcher);
nlohmann::json DumpBoard(const Constelation* board);
/// Registers the ready probe and the "launcher" and "board" dumps, reading the world at each use.
void RegisterGameDumps(TestDriver& driver, const eng::World& world);

}  // namespace sv
