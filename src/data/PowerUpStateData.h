#pragma once
// How many of one power-up the player has left, as kept in the save file.
#include <nlohmann/json_fwd.hpp>

#include "powerups/PowerUpType.h"

namespace sv {
namespace savejson {
class Reader;
}

struct PowerUpStateData {
    PowerUpType type = PowerUpType::Unknown;  ///< which power-up (stored by its number)
    int count = 0;                            ///< how many are left, 0 to kMaxCount

    static constexpr int kMaxCount = 9999;
    /// count + add kept to 0..kMaxCount: a reward never overflows a count, nothing takes it below 0.
    static int AddCount(int count, int add);

    friend bool operator==(const PowerUpStateData&, const PowerUpStateData&) = default;
};

void to_json(nlohmann::ordered_json& j, const PowerUpStateData& v);
/// Reads the record of the save file, warning about what cannot be kept; false drops it.
bool ReadRecord(savejson::Reader& reader, const nlohmann::ordered_json& j, PowerUpStateData& v);

}  // namespace sv
