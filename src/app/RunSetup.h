#pragma once
// What a run needs from the command line around the level it plays: whether the level asked for
// exists, when the game itself ends the run and how much game time it may take, the level played
// when no mode is given or one Endless level is asked for, and the test driver's `dump save`.
#include <string>

#include <nlohmann/json.hpp>

namespace sv {

struct Options;
class TestDriver;

/// Game seconds a headless run may take when --max-sim-seconds does not say: three hours, far more
/// than a long Endless run of the bot, so that every run ends.
inline constexpr double kDefaultMaxSimSeconds = 3 * 3600;

/// Why the Normal-mode level asked for cannot be played ("" when it can, or when no Normal level is
/// asked for). Level files that cannot be read are the game's to report, not the command line's.
std::string StartSelectionError(const Options& o);
/// A Normal level the command line starts that the save has not unlocked is played but not
/// recorded, with a warning. Call once the gameplay scene is built.
void RecordOnlyAnUnlockedStart(const Options& o);
/// Game seconds after which the run ends with "timeout": --max-sim-seconds, else the default for a
/// headless run; 0 (no limit) for a player's window.
double GameTimeLimit(const Options& o);
/// The save record in memory, as the game would write it ({"save": null} without a save manager).
nlohmann::json DumpSave();
/// Sets the run's limits and the default start, and registers "save" with the driver. Call after
/// the run's figures have been reset and before the first scene is built.
void PrepareLevelRun(const Options& o, TestDriver& driver);
/// In Endless mode: the run starts at the stage of --endless-stage; with --endless-level N the level
/// controller of the built scene plays the N-th level of statesLevels. False when there is no such
/// playable level.
bool SelectEndlessLevel(const Options& o);
/// A Normal run of several levels ends at the last level of its episode (next leads to the menu
/// there). Call once the gameplay scene is built.
void EndNormalRunAtEpisodeEnd();

}  // namespace sv
