#pragma once
// One mark of a star tier bar and the reward it grants.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ui/TierReward.h"

namespace sv {

struct StarTierData {
    std::string name;                          ///< author's label; never read by the game
    int starsReq = 0;                          ///< stars from the start of the bar to this mark
    int amountReward = 0;                      ///< uses of the power-up granted
    TierReward typeReward = TierReward::None;  ///< the reward (by number)
};

void from_json(const nlohmann::json& j, StarTierData& data);

}  // namespace sv
