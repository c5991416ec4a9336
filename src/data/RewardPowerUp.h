#pragma once
// The power-up a Normal-mode level gives when it is completed.
#include <nlohmann/json_fwd.hpp>

#include "powerups/PowerUpType.h"

namespace sv {

struct RewardPowerUp {
    /// Amount granted (the claim's claimAdd).
    int count = 0;
    /// Second amount (the claim's claimAdsAdd).
    int adsCount = 0;
    /// Which power-up; Unknown means the level has no reward.
    PowerUpType type = PowerUpType::Unknown;
};

void from_json(const nlohmann::json& j, RewardPowerUp& reward);
void to_json(nlohmann::json& j, const RewardPowerUp& reward);

}  // namespace sv
