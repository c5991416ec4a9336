/*
 * Loads the presentation records from JSON and finds one by type with a linear search.
 */
#include "powerups/PowerUpDataConfigSO.h"

#include "data/JsonField.h"
#include "powerups/LoadConfigAsset.h"

namespace sv {

// The pointer leads into powerUpsClaimsList, so it holds only while the config lives and the list
// is unchanged.
const PowerUpData* PowerUpDataConfigSO::GetPowerUpData(PowerUpType type) const {
    for (const PowerUpData& data : powerUpsClaimsList)
        if (data.type == type) return &data;
    return nullptr;
}

PowerUpDataConfigSO PowerUpDataConfigSO::Load(const std::string& resource) {
    return LoadConfigAsset<PowerUpDataConfigSO>(resource, "power-ups are shown without details");
}

void from_json(const nlohmann::json& j, PowerUpDataConfigSO& config) {
    config = PowerUpDataConfigSO{};
    ReadField(j, "powerUpsClaimsList", config.powerUpsClaimsList);
}

}  // namespace sv
