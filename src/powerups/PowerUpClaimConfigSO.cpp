/*
 * Draws a weighted random reward from a table read from JSON.
 */
#include "powerups/PowerUpClaimConfigSO.h"

#include <algorithm>

#include "data/JsonField.h"
#include "engine/core/Random.h"
#include "powerups/LoadConfigAsset.h"

namespace sv {

std::optional<PowerUpClaimData> PowerUpClaimConfigSO::GetPowerUpClaim() const {
    if (powerUpsClaimsList.empty()) return std::nullopt;
    float r = eng::Random::Range(0.0f, 1.0f) * 100;
    // A copy is sorted, as the method is const; equal chances keep their order in the list.
    std::vector<PowerUpClaimData> byChance = powerUpsClaimsList;
    std::stable_sort(
        byChance.begin(), byChance.end(),
        [](const PowerUpClaimData& a, const PowerUpClaimData& b) { return a.chance > b.chance; });
    // With chances 50 and 30, a roll of 70 misses the first entry, becomes 20 and hits the second;
    // a roll of 90 becomes 40, then 10, and gives nothing.
    for (const PowerUpClaimData& entry : byChance) {
        if (r <= entry.chance) return entry;
        r -= entry.chance;
    }
    return std::nullopt;
}

PowerUpClaimConfigSO PowerUpClaimConfigSO::Load(const std::string& resource) {
    return LoadConfigAsset<PowerUpClaimConfigSO>(resource, "Endless levels give no power-ups");
}

void from_json(const nlohmann::json& j, PowerUpClaimConfigSO& config) {
    config = PowerUpClaimConfigSO{};
    ReadField(j, "totalPercent", config.totalPercent);
    ReadField(j, "powerUpsClaimsList", config.powerUpsClaimsList);
}

}  // namespace sv
