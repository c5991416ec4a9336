/*
 * Converts a level's reward to and from JSON under the same three keys.
 */
#include "data/RewardPowerUp.h"

#include <nlohmann/json.hpp>

#include "data/JsonField.h"

namespace sv {

void from_json(const nlohmann::json& j, RewardPowerUp& reward) {
    RequireObject(j, "RewardPowerUp");
    // Starting from the defaults keeps old values of a reused object out of the result.
    reward = RewardPowerUp{};
    ReadField(j, "count", reward.count);
    ReadField(j, "adsCount", reward.adsCount);
    ReadField(j, "type", reward.type);
}

void to_json(nlohmann::json& j, const RewardPowerUp& reward) {
    j = nlohmann::json{{"count", reward.count}, {"adsCount", reward.adsCount}, {"type", reward.type}};
}

}  // namespace sv
