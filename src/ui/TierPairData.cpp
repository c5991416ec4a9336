/*
 * Reads one bar and its marks from JSON, in file order; sorting is left to the configuration's
 * validation.
 */
#include "ui/TierPairData.h"

#include "data/JsonField.h"

namespace sv {

void from_json(const nlohmann::json& j, TierPairData& data) {
    RequireObject(j, "TierPairData");
    data = TierPairData{};
    ReadField(j, "name", data.name);
    ReadField(j, "tiers", data.tiers);
}

}  // namespace sv
