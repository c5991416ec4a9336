/*
 * Maps the episode list to and from an object with the single key episodesData; the target is
 * reset before reading, so earlier episodes do not linger.
 */
#include "data/CollectionEpisodes.h"

#include <nlohmann/json.hpp>

#include "data/JsonField.h"

namespace sv {

void from_json(const nlohmann::json& j, CollectionEpisodes& collection) {
    RequireObject(j, "CollectionEpisodes");
    collection = CollectionEpisodes{};
    ReadField(j, "episodesData", collection.episodesData);
}

void to_json(nlohmann::json& j, const CollectionEpisodes& collection) {
    j = nlohmann::json{{"episodesData", collection.episodesData}};
}

}  // namespace sv
