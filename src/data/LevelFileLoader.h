#pragma once
// The two level files shipped with the game. Each call reads and parses the whole file again;
// nothing writes them at run time.
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/EpisodeNormalMode.h"
#include "data/StateLevel.h"

namespace sv {

class LevelFileLoader {
  public:
    static constexpr const char* ENDLESS_LEVELS_PATH = "levels/statesLevels";
    static constexpr const char* NORMAL_EPISODES_PATH = "levels/NormalModeEpisodes";

    /// The Endless levels, broken records left out with a warning; empty (with the two warnings)
    /// when the file is missing or unreadable.
    static std::vector<StateLevel> LoadEndlesLevels();
    /// The episodes, broken records left out with a warning; nothing (with the two warnings) when
    /// the file is missing or unreadable.
    static std::optional<std::vector<EpisodeNormalMode>> LoadNormalEpisodes();

    /// The parsed text of a level file resource; throws when it is missing or not JSON.
    static nlohmann::json ReadLevelFile(const char* path);
};

}  // namespace sv
