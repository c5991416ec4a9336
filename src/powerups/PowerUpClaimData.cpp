/*
 * Fills one reward entry from JSON, resetting it to defaults first so that none of the target's
 * earlier contents remain.
 */
#include "powerups/PowerUpClaimData.h"

#include "data/JsonField.h"

namespace sv {

void from_json(const nlohmann::json& j, PowerUpClaimData& data) {
    RequireObject(j, "PowerUpClaimData");
    data = PowerUpClaimData{};
    ReadField(j, "name", data.name);
    ReadField(j, "type", data.type);
    ReadField(j, "chance", data.chance);
    ReadField(j, "claimAdd", data.claimAdd);
    ReadField(j, "claimAdsAdd", data.claimAdsAdd);
}

}  // namespace sv
