/*
 * Writes one level's best result and reads it back, dropping an entry without a usable level
 * number but only clamping its other values.
 */
#include "data/LevelSaveData.h"

#include <climits>

#include "data/LoadSaveManagerJson.h"

namespace sv {

void to_json(nlohmann::ordered_json& j, const LevelSaveData& v) {
    j = nlohmann::ordered_json::object();
    j["lvlNum"] = v.lvlNum;
    j["score"] = v.score;
    j["stars"] = v.stars;
    j["itemObsGet"] = v.itemObsGet;
}

bool ReadRecord(savejson::Reader& reader, const nlohmann::ordered_json& j, LevelSaveData& v) {
    if (!reader.Field(j, "lvlNum", v.lvlNum, "se descarta la entrada")) return false;
    // A missing lvlNum is no read error: it leaves the default 0, which this check then drops.
    if (v.lvlNum < 1) {
        reader.Warn("lvlNum", eng::Format("{0} no es un nivel; se descarta la entrada", v.lvlNum));
        return false;
    }
    reader.Number(j, "score", v.score, 0, INT_MAX);
    reader.Number(j, "stars", v.stars, 0, 3);
    reader.Number(j, "itemObsGet", v.itemObsGet, 0, INT_MAX);
    return true;
}

}  // namespace sv
