#pragma once
// What a run needs from the command line around the level it plays: when the game itself ends the
// run, the level played when no mode is given or one Endless level is asked for, and the test
// driver's `dump save`.
#include <nlohmann/json.hpp>

namespace sv {

struct Options;
class TestDriver;

/// The save record in memory, as the game would write it ({"save": null} without a save manager).
nlohmann::json DumpSave();
/// Sets the run's limits and the default start, and registers "save" with the driver. Call after
/// the run's figures have been reset and before the first scene is built.
void PrepareLevelRun(const Options& o, TestDriver& driver);
/// With --endless-level N: the level controller of the built scene plays the N-th level of
/// statesLevels. False when there is no such playable level.
bool SelectEndlessLevel(const Options& o);
/// A Normal run of several levels ends at the last level of its episode (next leads to the menu
/// there). Call once the gameplay scene is built.
void EndNormalRunAtEpisodeEnd();

}  // namespace sv
