#include "data/PlayerSaveData.h"

#include <algorithm>

#include "data/LoadSaveManagerJson.h"

namespace sv {

std::optional<EpisodeSaveData> PlayerSaveData::GetEpisode(TypeConstelation type) const {
    auto it = std::find_if(episodesData.begin(), episodesData.end(),
                           [type](const EpisodeSaveData& e) { return e.epi == type; });
    if (it == episodesData.end()) return std::nullopt;
    return *it;
}

int PlayerSaveData::GetAllPlayerStars() const {
    int sum = 0;
    for (const EpisodeSaveData& episode : episodesData) sum += episode.GetAllStarsCount();
    return sum;
}

std::string PlayerSaveData::ToJsonText() const {
    return nlohmann::ordered_json(*this).dump();
}

PlayerSaveData PlayerSaveData::FromJsonText(const std::string& text) {
    const auto root = nlohmann::ordered_json::parse(text);
    if (!root.is_object()) throw std::runtime_error("the save file is not a JSON object");
    PlayerSaveData data;
    from_json(root, data);
    return data;
}

void to_json(nlohmann::ordered_json& j, const PlayerSaveData& v) {
    j = nlohmann::ordered_json::object();
    j["highScoreEndless"] = v.highScoreEndless;
    j["powerUpsRemaining"] = v.powerUpsRemaining;
    j["episodesData"] = v.episodesData;
    j["episodesCompleted"] = v.episodesCompleted;
}

void from_json(const nlohmann::ordered_json& j, PlayerSaveData& v) {
    savejson::ReadInt(j, "highScoreEndless", v.highScoreEndless);
    savejson::ReadList(j, "powerUpsRemaining", v.powerUpsRemaining);
    savejson::ReadList(j, "episodesData", v.episodesData);
    savejson::ReadInt(j, "episodesCompleted", v.episodesCompleted);
}

}  // namespace sv
