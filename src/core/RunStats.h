#pragma once
// The figures of the current run that the program prints when it ends; the game keeps them current.
#include <string>
#include <vector>

namespace sv {

struct RunStats {
    std::string result;  ///< "" while playing; "complete", "gameover" or "error" (nothing playable) once
                         ///< the game decides
    std::string mode = "normal";
    long score = 0;
    int stars = 0;
    int levels = 0;  ///< levels completed in this run
    int turns = 0;
    int balls = 0;
    /// Every level started, in order, as "Constellation/Difficulty".
    std::vector<std::string> drawn;

    // Set by the program before play: when the game itself ends the run.
    /// Completed levels after which the run ends with "complete" (0: it goes on).
    int levelsLimit = 0;

    static RunStats& Current();
    static void Reset() { Current() = RunStats{}; }
};

inline RunStats& RunStats::Current() {
    static RunStats stats;
    return stats;
}

}  // namespace sv
