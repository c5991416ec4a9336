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
    bool validateLevels = false;
    bool help = false;
    bool version = false;
    bool verbose = false;  ///< informational log lines on stderr too
};

struct ParseResult {
    Options options;
    std::string error;  ///< non-empty when the command line is wrong
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
std::string Usage();
/// "starvolley " and the version.
std::string VersionText();
/// A finite decimal number ("12", "-0.5", "1e3"); false for anything else ("0x10", "inf", "1s").
bool ParseFiniteNumber(std::string_view text, double& out);

}  // namespace sv
