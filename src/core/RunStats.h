#pragma once
// The figures of the current run that the program prints when it ends; the game keeps them current.
#include <optional>
#include <string>
#include <vector>

namespace sv {

struct RunStats {
    /// The block whose arrival at the bottom line ended the game, and where in the run.
    struct LostTo {
        int stage = 0;      ///< levels started in the run when it happened (1 for the first)
        std::string level;  ///< "Constellation/Difficulty" of that level
        std::string kind;   ///< the block's CellType name ("Block", "BlockStart", "Triangle0"...)
        int hitPoints = 0;
    };

    std::string result;  ///< "" while playing; "complete", "gameover" or "error" (nothing playable) once
                         ///< the game decides
    std::string mode = "normal";
    long score = 0;
    int stars = 0;
    int levels = 0;  ///< levels completed in this run
    int turns = 0;
    int balls = 0;
    double volleyStart = -1;   ///< game time the volley under way was fired (-1: none)
    double longestVolley = 0;  ///< game seconds of the longest volley, fired to ended
    int continues = 0;         ///< continues taken
    int emptyTurns = 0;        ///< volleys fired while no block stood on the field
    /// The last game over of the run (a continue may have undone it).
    std::optional<LostTo> lostTo;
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
