#pragma once
// The weighted table of Endless-mode rewards (resources/config/powerup_claims.json). Each entry is
// drawn with probability chance / 100 while the chances add up to at most 100; the rest of the
// hundred is the chance of no reward.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "powerups/PowerUpClaimData.h"

namespace sv {

struct PowerUpClaimConfigSO {
    std::string totalPercent;                          ///< an author's note on the chances; no effect
    std::vector<PowerUpClaimData> powerUpsClaimsList;  ///< the entries

    /// A uniform draw in [0, 100] walked through the entries, largest chance first.
    std::optional<PowerUpClaimData> GetPowerUpClaim() const;
    /// A missing or broken file gives a warning and an empty table (no Endless rewards).
    static PowerUpClaimConfigSO Load(const std::string& resource = "config/powerup_claims");
};

void from_json(const nlohmann::json& j, PowerUpClaimConfigSO& config);

}  // namespace sv
