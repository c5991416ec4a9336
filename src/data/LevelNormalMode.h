#pragma once
// A numbered level of a Normal-mode episode, with its star thresholds and reward.
#include <nlohmann/json_fwd.hpp>

#include "data/RewardPowerUp.h"
#include "data/StateLevel.h"

namespace sv {

struct LevelNormalMode {
    /// Level number within the episode, 1 for the first; the episode's level count is the last.
    int nivel = 0;
    /// Fraction of the maximum score needed for 2 stars.
    float reqStarLvl2 = 0;
    /// Fraction of the maximum score needed for 3 stars.
    float reqStarLvl3 = 0;
    /// Hit-point base of the level's blocks.
    int blockStartLife = 0;
    /// Power-up reward; type Unknown means none.
    RewardPowerUp reward;
    /// The level's layout.
    StateLevel stateLevel;
    /// Draw the constellation before the level starts.
    bool showIntroLvl = false;

    /// Stars (1 to 3) earned with the score: the score's fraction of the maximum, in single precision,
    /// against the two thresholds.
    int GetStarCount(int scoreTarget) const;
};

void from_json(const nlohmann::json& j, LevelNormalMode& level);
void to_json(nlohmann::json& j, const LevelNormalMode& level);

}  // namespace sv
