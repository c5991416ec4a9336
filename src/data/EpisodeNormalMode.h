#pragma once
// A Normal-mode episode: one constellation and its numbered levels.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/LevelNormalMode.h"

namespace sv {

struct EpisodeNormalMode {
    /// Place of the episode in the episode order.
    int numberEpisode = 0;
    /// Constellation of the episode; identifies it in the save file.
    TypeConstelation typeConstelation = TypeConstelation::NINGUNO;
    /// Its levels.
    std::vector<LevelNormalMode> levelsData;

    /// Stars the episode can give: 3 per level.
    int GetAllStarsEpisodeCount() const;
};

/// The episode's own fields (numberEpisode, typeConstelation), without its levels; throws FieldError.
void ReadEpisodeHead(const nlohmann::json& j, EpisodeNormalMode& episode);
void from_json(const nlohmann::json& j, EpisodeNormalMode& episode);
void to_json(nlohmann::json& j, const EpisodeNormalMode& episode);

}  // namespace sv
