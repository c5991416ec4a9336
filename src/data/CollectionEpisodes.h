#pragma once
// Root of the Normal-mode level file "NormalModeEpisodes".
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/EpisodeNormalMode.h"

namespace sv {

struct CollectionEpisodes {
    /// The episodes.
    std::vector<EpisodeNormalMode> episodesData;
};

void from_json(const nlohmann::json& j, CollectionEpisodes& collection);
void to_json(nlohmann::json& j, const CollectionEpisodes& collection);

}  // namespace sv
