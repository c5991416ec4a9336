#pragma once
// One star tier bar: its marks in increasing starsReq; the last mark gives the bar's length.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/StarTierData.h"

namespace sv {

struct TierPairData {
    std::string name;                 ///< author's label; never read by the game
    std::vector<StarTierData> tiers;  ///< the marks, in increasing starsReq

    /// Stars from the start of the bar to its end (the last mark's starsReq), 0 without marks.
    int Length() const { return tiers.empty() ? 0 : tiers.back().starsReq; }
};

void from_json(const nlohmann::json& j, TierPairData& data);

}  // namespace sv
