#pragma once
// The kinds of ordinary obstacles that the spawn tables name; stored as int.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sv {

enum class ObstaculeType : int {
    WanderingMeteor = 0,
    WanderingMeteorRotado = 1,
    WanderingMeteorChico = 2,
    Satelite2Helices = 3,
    Satelite2HelicesV = 4,
    Satelite3Helices = 5,
    WormHole = 6,
    BlackHole = 7,
};
inline constexpr int kObstaculeTypeCount = 8;

/// The enumeration name ("WormHole"), or the number for a value outside it.
std::string ToString(ObstaculeType type);
/// Read from a name ("WormHole") or a number (6); anything else throws json::type_error.
void from_json(const nlohmann::json& j, ObstaculeType& type);

}  // namespace sv
