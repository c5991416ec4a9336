#pragma once
// The two level files shipped with the game. Each call reads and parses the whole file again;
// nothing writes them at run time. A record that cannot be played is left out on its own: a block
// (with the level checks), a level or an episode whose own fields cannot be read; the rest plays.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/EpisodeNormalMode.h"
#include "data/StateLevel.h"

namespace sv {

class LevelFileLoader {
  public:
    static constexpr const char* ENDLESS_LEVELS_PATH = "levels/statesLevels";
    static constexpr const char* NORMAL_EPISODES_PATH = "levels/NormalModeEpisodes";

    /// The Endless levels, what was left out warned about; empty (with the two warnings) when the
    /// file is missing or unreadable.
    static std::vector<StateLevel> LoadEndlesLevels();
    /// The episodes, what was left out warned about; nothing (with the two warnings) when the file
    /// is missing or unreadable.
    static std::optional<std::vector<EpisodeNormalMode>> LoadNormalEpisodes();

    /// The parsed text of a level file resource; throws when it is missing or not JSON.
    static nlohmann::json ReadLevelFile(const char* path);

    /// The playable levels of a parsed "statesLevels"; each record left out adds a line naming the
    /// level, the cell or field and what is wrong to `leftOut`. Throws when the root is unreadable.
    static std::vector<StateLevel> ReadEndlessLevels(const nlohmann::json& root,
                                                     std::vector<std::string>& leftOut);
    /// The same for a parsed "NormalModeEpisodes".
    static std::vector<EpisodeNormalMode> ReadNormalEpisodes(const nlohmann::json& root,
                                                             std::vector<std::string>& leftOut);
};

}  // namespace sv
