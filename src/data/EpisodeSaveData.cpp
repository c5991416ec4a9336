/*
 * Reads, writes and queries the progress of one episode. A record must first name a real
 * constellation; then its levels are read and repeated entries folded, because the star sum and
 * the level unlocking work straight from the list and rely on one entry per level.
 */
#include "data/EpisodeSaveData.h"

#include <algorithm>

#include "data/LoadSaveManagerJson.h"
#include "engine/core/Math.h"

namespace sv {

int EpisodeSaveData::GetAllStarsCount() const {
    int sum = 0;
    // The addition saturates, so very large star values cannot overflow the sum.
    for (const LevelSaveData& level : lvlComplete) sum = eng::mathf::AddSaturated(sum, level.stars);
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
    // Level 4 opens with three entries. The subtraction is done in long long so that the lowest
    // int cannot overflow, and the empty test keeps numbers below 1 closed while nothing is
    // completed.
    return !lvlComplete.empty() && static_cast<long long>(lvlComplete.size()) >= lvlIndex - 1LL;
}

// Each figure takes its own maximum: 100 points with 3 stars and 250 points with 1 star become 250
// points with 3 stars. The entry keeps the place of the first one.
void EpisodeSaveData::MergeRepeatedLevels(const savejson::Reader& reader) {
    std::vector<LevelSaveData> merged;
    for (const LevelSaveData& level : lvlComplete) {
        auto first = std::find_if(merged.begin(), merged.end(),
                                  [&level](const LevelSaveData& l) { return l.lvlNum == level.lvlNum; });
        if (first == merged.end()) {
            merged.push_back(level);
            continue;
        }
        // Two entries of one level would count its stars twice and open a level too many.
        *first =
            LevelSaveData{first->lvlNum, std::max(first->score, level.score),
                          std::max(first->stars, level.stars), std::max(first->itemObsGet, level.itemObsGet)};
        reader.Warn("lvlComplete",
                    eng::Format("el nivel {0} aparece dos veces; se guarda lo mejor de ambos", level.lvlNum));
    }
    lvlComplete = std::move(merged);
}

void to_json(nlohmann::ordered_json& j, const EpisodeSaveData& v) {
    j = nlohmann::ordered_json::object();
    j["epi"] = static_cast<int>(v.epi);
    j["lvlComplete"] = v.lvlComplete;
}

bool ReadRecord(savejson::Reader& reader, const nlohmann::ordered_json& j, EpisodeSaveData& v) {
    if (!reader.Field(j, "epi", v.epi, "se descarta la entrada")) return false;
    // Both ends are excluded: NINGUNO is no episode, and the count is one past the last valid
    // number.
    if (v.epi <= TypeConstelation::NINGUNO || static_cast<int>(v.epi) >= kTypeConstelationCount) {
        reader.Warn("epi",
                    eng::Format("{0} no es un episodio; se descarta la entrada", static_cast<int>(v.epi)));
        return false;
    }
    // The result of reading the list is not tested, so trouble in the levels does not drop the
    // episode.
    reader.List(j, "lvlComplete", v.lvlComplete);
    v.MergeRepeatedLevels(reader);
    return true;
}

}  // namespace sv
