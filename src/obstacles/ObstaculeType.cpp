/*
 * Converts obstacle kinds to and from text through one shared table.
 */
#include "obstacles/ObstaculeType.h"

#include "audio/EnumTable.h"

namespace sv {
namespace {
// Names follow the enum's numeric order: WormHole, value 6, is the seventh entry.
constexpr EnumTable<ObstaculeType, kObstaculeTypeCount> kTable{{
    "WanderingMeteor",
    "WanderingMeteorRotado",
    "WanderingMeteorChico",
    "Satelite2Helices",
    "Satelite2HelicesV",
    "Satelite3Helices",
    "WormHole",
    "BlackHole",
}};
}  // namespace

std::string ToString(ObstaculeType type) {
    return kTable.Name(type);
}
void from_json(const nlohmann::json& j, ObstaculeType& type) {
    type = kTable.Read(j);
}

}  // namespace sv
