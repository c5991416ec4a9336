#pragma once
// One reward of the claim popup: which power-up and how many uses; also an entry of the random
// reward table, with its weight.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "powerups/PowerUpType.h"

namespace sv {

struct PowerUpClaimData {
    std::string name;                         ///< label of the entry; never shown
    PowerUpType type = PowerUpType::Unknown;  ///< the power-up given (by number)
    float chance = 0;                         ///< percent, 0..100: weight of the entry in the random draw
    int claimAdd = 0;                         ///< uses given by the claim button
    int claimAdsAdd = 0;                      ///< uses of the alternative claim (no button selects it)
};

void from_json(const nlohmann::json& j, PowerUpClaimData& data);

}  // namespace sv
