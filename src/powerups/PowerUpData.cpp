/*
 * Fills one presentation record from JSON over fresh defaults; iconSprite is not read, so reading
 * into an existing record clears its icon.
 */
#include "powerups/PowerUpData.h"

#include "data/JsonField.h"

namespace sv {

void from_json(const nlohmann::json& j, PowerUpData& data) {
    RequireObject(j, "PowerUpData");
    data = PowerUpData{};
    ReadField(j, "name", data.name);
    ReadField(j, "type", data.type);
    ReadField(j, "locKeyName", data.locKeyName);
    ReadField(j, "locKeyDescription", data.locKeyDescription);
}

}  // namespace sv
