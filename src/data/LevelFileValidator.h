#pragma once
// Checks of the level records: a block whose posX or posY is not a number or lies outside the
// 13 x 15 grid, whose blockType names no block kind, or whose posCell is outside the grid or already
// used in its level cannot be played, nor can a level or episode whose own fields cannot be read.
// The loaders leave such records out with a warning (the rest plays); --validate-levels lists every
// one of them.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "data/EpisodeNormalMode.h"
#include "data/StateLevel.h"

namespace sv {

class LevelFileValidator {
  public:
    struct BrokenRecord {
        size_t index;        ///< position in the level's blockData
        std::string cell;    ///< its posCell as written
        std::string reason;  ///< what is wrong with it
    };

    /// The broken records of a level, in file order.
    static std::vector<BrokenRecord> FindBrokenRecords(const StateLevel& level);
    /// Removes the broken records of a level, adding the line of each to `leftOut`; returns how many went.
    static int DropBrokenRecords(StateLevel& level, std::string_view levelName,
                                 std::vector<std::string>& leftOut);
    /// The warning line for a broken record.
    static std::string Describe(std::string_view levelName, const BrokenRecord& record);
    /// The warning line for a level ("Nivel") or an episode ("Episodio") left out because a field of
    /// its own cannot be read.
    static std::string DescribeUnreadable(std::string_view record, std::string_view name,
                                          const std::exception& error);

    /// How levels are named in warnings: "statesLevels[3] Orion", "NormalModeEpisodes Orion[nivel 2]".
    static std::string EndlessLevelName(size_t index, const StateLevel& level);
    static std::string NormalLevelName(const EpisodeNormalMode& episode, const LevelNormalMode& level);

    /// Reads both level files and warns about every record left out and every file that cannot be
    /// read; returns how many there are (0: the files are sound).
    static int ValidateLevelFiles();
};

}  // namespace sv
