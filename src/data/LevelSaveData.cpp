#include "data/LevelSaveData.h"

#include "data/LoadSaveManagerJson.h"

namespace sv {

void to_json(nlohmann::ordered_json& j, const LevelSaveData& v) {
    j = nlohmann::ordered_json::object();
    j["lvlNum"] = v.lvlNum;
    j["score"] = v.score;
    j["stars"] = v.stars;
    j["itemObsGet"] = v.itemObsGet;
}

void from_json(const nlohmann::ordered_json& j, LevelSaveData& v) {
    savejson::ReadInt(j, "lvlNum", v.lvlNum);
    savejson::ReadInt(j, "score", v.score);
    savejson::ReadInt(j, "stars", v.stars);
    savejson::ReadInt(j, "itemObsGet", v.itemObsGet);
}

}  // namespace sv
