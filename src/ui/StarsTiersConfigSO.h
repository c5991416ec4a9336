#pragma once
// The star tier bars (resources/config/star_tiers.json), filled one after the other by the player's
// total of stars and started again from the first after the last.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/TierPairData.h"

namespace sv {

struct StarsTiersConfigSO {
    std::vector<TierPairData> tierLevelCollection;  ///< the bars, in the order they are filled

    /// The bar that a total of `starsLeft` stars reaches; `starsLeft` is left holding the progress
    /// inside it. A total ending exactly at the end of a bar lands at the start of the next.
    /// Requires a usable configuration (see IsUsable).
    const TierPairData& GetTierData(int& starsLeft) const;
    /// The marks that a gain of `starsGain` stars passes, from a total of `starsBefore`, over as
    /// many bars as it takes (a mark is passed again each time the bars come round to it). None
    /// for an unusable configuration.
    std::vector<StarTierData> TiersReached(int starsBefore, int starsGain) const;
    /// At least one bar, and every bar with a positive length.
    bool IsUsable() const;
    /// Keeps the usable bars with their marks in increasing starsReq, and says what it dropped.
    void Validate(const std::string& source);

    /// A missing or broken file gives a warning and no bars (stars then grant nothing).
    static StarsTiersConfigSO Load(const std::string& resource = "config/star_tiers");
};

void from_json(const nlohmann::json& j, StarsTiersConfigSO& config);

}  // namespace sv
