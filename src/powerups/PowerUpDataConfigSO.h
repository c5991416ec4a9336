#pragma once
// The presentation of every power-up (resources/config/powerups.json), one record per type.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "powerups/PowerUpData.h"

namespace sv {

struct PowerUpDataConfigSO {
    std::vector<PowerUpData> powerUpsClaimsList;  ///< one record per power-up type

    /// The first record of that type, or null.
    const PowerUpData* GetPowerUpData(PowerUpType type) const;
    /// A missing or broken file gives a warning and no records (the claim popup then shows no details).
    static PowerUpDataConfigSO Load(const std::string& resource = "config/powerups");
};

void from_json(const nlohmann::json& j, PowerUpDataConfigSO& config);

}  // namespace sv
