/*
 * Converts one power-up record between memory and the save file; a bad type drops the record,
 * while the count never does.
 */
#include "data/PowerUpStateData.h"

#include <algorithm>

#include "data/LoadSaveManagerJson.h"
#include "engine/core/Math.h"

namespace sv {

int PowerUpStateData::AddCount(int count, int add) {
    // With the limit of 9999, 9990 plus 20 gives 9999, and 3 plus -5 gives 0.
    return std::clamp(eng::mathf::AddSaturated(count, add), 0, kMaxCount);
}

void to_json(nlohmann::ordered_json& j, const PowerUpStateData& v) {
    j = nlohmann::ordered_json::object();
    j["type"] = static_cast<int>(v.type);
    j["count"] = v.count;
}

bool ReadRecord(savejson::Reader& reader, const nlohmann::ordered_json& j, PowerUpStateData& v) {
    if (!reader.Field(j, "type", v.type, "se descarta la entrada")) return false;
    // The test relies on SuperBall and AddBalls being the lowest and highest numbers of the real
    // power-ups.
    if (v.type < PowerUpType::SuperBall || v.type > PowerUpType::AddBalls) {
        reader.Warn("type",
                    eng::Format("{0} no es un power-up; se descarta la entrada", static_cast<int>(v.type)));
        return false;
    }
    reader.Number(j, "count", v.count, 0, PowerUpStateData::kMaxCount);
    return true;
}

}  // namespace sv
