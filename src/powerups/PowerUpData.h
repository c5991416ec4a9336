#pragma once
// How one power-up is presented: its icon and the localization keys of its name and description.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Sprite.h"
#include "powerups/PowerUpType.h"

namespace sv {

struct PowerUpData {
    std::string name;                         ///< label of the record; never shown
    PowerUpType type = PowerUpType::Unknown;  ///< the power-up described (by number)
    eng::SpriteRef iconSprite;                ///< its icon; drawn by the scene, not read from the file
    std::string locKeyName;                   ///< localization key of its name
    std::string locKeyDescription;            ///< localization key of its description
};

void from_json(const nlohmann::json& j, PowerUpData& data);

}  // namespace sv
