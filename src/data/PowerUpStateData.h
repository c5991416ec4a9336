#pragma once
// How many of one power-up the player has left, as kept in the save file.
#include <nlohmann/json_fwd.hpp>

#include "powerups/PowerUpType.h"

namespace sv {

struct PowerUpStateData {
    PowerUpType type = PowerUpType::Unknown;  ///< which power-up (stored by its number)
    int count = 0;                            ///< how many are left

    friend bool operator==(const PowerUpStateData&, const PowerUpStateData&) = default;
};

void to_json(nlohmann::ordered_json& j, const PowerUpStateData& v);
void from_json(const nlohmann::ordered_json& j, PowerUpStateData& v);

}  // namespace sv
