/*
 * Fills one mark from a JSON object, starting from default values rather than from whatever the
 * target held before.
 */
#include "ui/StarTierData.h"

#include "data/JsonField.h"

namespace sv {

void from_json(const nlohmann::json& j, StarTierData& data) {
    RequireObject(j, "StarTierData");
    data = StarTierData{};
    ReadField(j, "name", data.name);
    ReadField(j, "starsReq", data.starsReq);
    ReadField(j, "amountReward", data.amountReward);
    ReadField(j, "typeReward", data.typeReward);
}

}  // namespace sv
