/*
 * Reads and writes an episode as JSON. ReadEpisodeHead resets the whole episode before filling its
 * number and constellation, so from_json calls it first and adds the levels afterwards; the other
 * order would wipe them.
 */
#include "data/EpisodeNormalMode.h"

#include <nlohmann/json.hpp>

#include "data/JsonField.h"

namespace sv {

int EpisodeNormalMode::GetAllStarsEpisodeCount() const {
    // An episode of 5 levels gives 15.
    return 3 * static_cast<int>(levelsData.size());
}

void ReadEpisodeHead(const nlohmann::json& j, EpisodeNormalMode& episode) {
    RequireObject(j, "EpisodeNormalMode");
    episode = EpisodeNormalMode{};
    ReadField(j, "numberEpisode", episode.numberEpisode);
    ReadField(j, "typeConstelation", episode.typeConstelation);
}

void from_json(const nlohmann::json& j, EpisodeNormalMode& episode) {
    ReadEpisodeHead(j, episode);
    ReadField(j, "levelsData", episode.levelsData);
}

void to_json(nlohmann::json& j, const EpisodeNormalMode& episode) {
    j = nlohmann::json{{"numberEpisode", episode.numberEpisode},
                       {"typeConstelation", episode.typeConstelation},
                       {"levelsData", episode.levelsData}};
}

}  // namespace sv
