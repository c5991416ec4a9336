#pragma once
// The options of the starvolley program.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sv {

struct Options {
    bool headless = false;
    std::optional<uint64_t> seed;
    std::string dataDir;
    bool readOnly = false;  ///< write neither the save file nor the preferences
    std::string resources;
    std::string lang;
    bool debug = false;
    std::string mode;  ///< "normal", "endless" or "" (main menu)
    int episode = 1;   ///< numberEpisode
    int level = 1;     ///< nivel
    bool autoplay = false;
    bool botPowerUps = true;          ///< the bot spends the power-ups it holds
    std::string botSkill = "strong";  ///< "strong", "casual" or "random"
    int levels = 0;                   ///< stop after this many completed levels (0: no limit)
    int endlessLevel = 0;      ///< Endless, development: first play this level of statesLevels (1-based)
    int endlessStage = 1;      ///< Endless, calibration: the stage the run starts at
    double maxSimSeconds = 0;  ///< stop a run after this much game time (0: the default limit)
    std::string script;        ///< test driver file, "-" for stdin
    std::string screenshot;    ///< PNG to write after `frames` frames
    int frames = 30;
    /// The window's size in window coordinates (CSS pixels in the browser); 0: the default 540 x 960.
    int windowWidth = 0, windowHeight = 0;
    /// Safe-area insets of the window (top, right, bottom, left), window coordinates.
    double safeArea[4] = {0, 0, 0, 0};
    bool validateLevels = false;
    bool help = false;
    bool helpAll = false;
    bool version = false;
    bool verbose = false;  ///< informational log lines on stderr too
};

struct ParseResult {
    Options options;
    std::string error;  ///< non-empty when the command line is wrong
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
/// The player's options, and how to see the rest.
std::string Usage();
/// Every option: the player's, then those of the bot, the calibration and the tests.
std::string UsageAll();
/// Whether a run ends by printing its result line: one without a window, or one that the bot or a
/// script plays, is read by a program; a player in a window has the game's own screens.
bool PrintsResultLine(const Options& o, bool windowed);
/// "starvolley " and the version.
std::string VersionText();
/// A finite decimal number ("12", "-0.5", "1e3"); false for anything else ("0x10", "inf", "1s").
bool ParseFiniteNumber(std::string_view text, double& out);

}  // namespace sv
