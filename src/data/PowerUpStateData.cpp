#include "data/PowerUpStateData.h"

#include "data/LoadSaveManagerJson.h"

namespace sv {

void to_json(nlohmann::ordered_json& j, const PowerUpStateData& v) {
    j = nlohmann::ordered_json::object();
    j["type"] = static_cast<int>(v.type);
    j["count"] = v.count;
}

void from_json(const nlohmann::ordered_json& j, PowerUpStateData& v) {
    savejson::ReadEnum(j, "type", v.type);
    savejson::ReadInt(j, "count", v.count);
}

}  // namespace sv
