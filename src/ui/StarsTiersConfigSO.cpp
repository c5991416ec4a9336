/*
 * Turns a running total of stars into a bar and a position inside it, and lists the marks that a
 * gain passes. Load sorts the marks and drops bars without length first, because the walk relies
 * on both. TiersReached then asks GetTierData for the current bar once per stretch of the gain.
 */
#include "ui/StarsTiersConfigSO.h"

#include <algorithm>

#include "data/JsonField.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "powerups/LoadConfigAsset.h"

namespace sv {

const TierPairData& StarsTiersConfigSO::GetTierData(int& starsLeft) const {
    // Whole rounds of the bars first: a huge total must not walk the bars star by star.
    long long round = 0;
    // The sum is a long long so that adding the lengths cannot overflow an int. With bars of 10
    // and 20, a total of 65 becomes 65 % 30 = 5, inside the first bar.
    for (const TierPairData& b : tierLevelCollection) round += b.Length();
    if (round > 0 && starsLeft >= round) starsLeft = static_cast<int>(starsLeft % round);
    size_t bar = 0;
    // A total of 0 or less stays at the first bar.
    while (starsLeft >= 1 && starsLeft >= tierLevelCollection[bar].Length()) {
        starsLeft -= tierLevelCollection[bar].Length();
        bar = (bar + 1) % tierLevelCollection.size();
    }
    return tierLevelCollection[bar];
}

std::vector<StarTierData> StarsTiersConfigSO::TiersReached(int starsBefore, int starsGain) const {
    std::vector<StarTierData> reached;
    if (!IsUsable()) return reached;
    int total = std::max(starsBefore, 0);
    // Each pass covers what fits in one bar. With bars of 10 and 20, a gain of 5 from 8 covers 8
    // to 10, then 0 to 3 of the next. The mark at the starting progress is excluded, so
    // consecutive gains never count it twice.
    for (int left = starsGain; left > 0;) {
        int progress = total;
        const TierPairData& bar = GetTierData(progress);
        const int end = std::min(progress + left, bar.Length());
        for (const StarTierData& tier : bar.tiers)
            if (progress < tier.starsReq && tier.starsReq <= end) reached.push_back(tier);
        left -= end - progress;
        total += end - progress;
    }
    return reached;
}

bool StarsTiersConfigSO::IsUsable() const {
    if (tierLevelCollection.empty()) return false;
    return std::all_of(tierLevelCollection.begin(), tierLevelCollection.end(),
                       [](const TierPairData& bar) { return bar.Length() > 0; });
}

void StarsTiersConfigSO::Validate(const std::string& source) {
    std::vector<TierPairData> usable;
    for (size_t i = 0; i < tierLevelCollection.size(); ++i) {
        TierPairData& bar = tierLevelCollection[i];
        // Sorting comes before the length test because Length reads the last mark.
        std::stable_sort(
            bar.tiers.begin(), bar.tiers.end(),
            [](const StarTierData& a, const StarTierData& b) { return a.starsReq < b.starsReq; });
        // A bar without length would be passed over for ever by a total of stars.
        if (bar.Length() <= 0) {
            eng::LogWarning(eng::Format("{0}: bar {1} has no mark above 0 stars and is left out", source, i));
            continue;
        }
        usable.push_back(std::move(bar));
    }
    tierLevelCollection = std::move(usable);
}

StarsTiersConfigSO StarsTiersConfigSO::Load(const std::string& resource) {
    auto config = LoadConfigAsset<StarsTiersConfigSO>(resource, "stars grant no rewards");
    config.Validate(resource);
    if (config.tierLevelCollection.empty()) eng::LogWarning(resource + " holds no star tier bar");
    return config;
}

void from_json(const nlohmann::json& j, StarsTiersConfigSO& config) {
    config = StarsTiersConfigSO{};
    ReadField(j, "tierLevelCollection", config.tierLevelCollection);
}

}  // namespace sv
