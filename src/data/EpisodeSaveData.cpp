#include "data/EpisodeSaveData.h"

#include <algorithm>

#include "data/LoadSaveManagerJson.h"

namespace sv {

int EpisodeSaveData::GetAllStarsCount() const {
    int sum = 0;
    for (const LevelSaveData& level : lvlComplete) sum += level.stars;
    return sum;
}

std::optional<LevelSaveData> EpisodeSaveData::GetLevel(int lvlIndex) const {
    auto it = std::find_if(lvlComplete.begin(), lvlComplete.end(),
                           [lvlIndex](const LevelSaveData& l) { return l.lvlNum == lvlIndex; });
    if (it == lvlComplete.end()) return std::nullopt;
    return *it;
}

bool EpisodeSaveData::IsLevelAvailable(int lvlIndex) const {
    if (lvlIndex == 1) return true;
    return !lvlComplete.empty() && static_cast<long long>(lvlComplete.size()) >= lvlIndex - 1LL;
}

void to_json(nlohmann::ordered_json& j, const EpisodeSaveData& v) {
    j = nlohmann::ordered_json::object();
    j["epi"] = static_cast<int>(v.epi);
    j["lvlComplete"] = v.lvlComplete;
}

void from_json(const nlohmann::ordered_json& j, EpisodeSaveData& v) {
    savejson::ReadEnum(j, "epi", v.epi);
    savejson::ReadList(j, "lvlComplete", v.lvlComplete);
}

}  // namespace sv
