#pragma once
// The best result of one completed Normal-mode level, as kept in the save file.
#include <nlohmann/json_fwd.hpp>

namespace sv {
namespace savejson {
class Reader;
}

struct LevelSaveData {
    int lvlNum = 0;      ///< the level's number `nivel` within its episode
    int score = 0;       ///< best score
    int stars = 0;       ///< best stars, 1 to 3
    int itemObsGet = 0;  ///< most item-container chances tried in one play of the level

    friend bool operator==(const LevelSaveData&, const LevelSaveData&) = default;
};

void to_json(nlohmann::ordered_json& j, const LevelSaveData& v);
/// Reads the record of the save file, warning about what cannot be kept; false drops it.
bool ReadRecord(savejson::Reader& reader, const nlohmann::ordered_json& j, LevelSaveData& v);

}  // namespace sv
