#pragma once
// The icon shown on the star tier marks of one reward kind.
#include "engine/render/Sprite.h"
#include "ui/TierReward.h"

namespace sv {

struct PairIconReward {
    TierReward type = TierReward::None;  ///< the reward kind
    eng::SpriteRef sprIcon;              ///< its icon
};

}  // namespace sv
