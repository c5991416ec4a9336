/*
 * Grades a Normal-mode score in stars and converts the level record to and from JSON. Reading and
 * writing share one set of keys, so a field added to one function must be added to the other or it
 * is lost on a round trip.
 */
#include "data/LevelNormalMode.h"

#include <nlohmann/json.hpp>

#include "data/JsonField.h"

namespace sv {

int LevelNormalMode::GetStarCount(int scoreTarget) const {
    const int maximum = stateLevel.GetSumNumberBlocks();
    if (maximum <= 0) return 1;  // a level without blocks is never played; never divide by zero
    const float ratio = static_cast<float>(scoreTarget) / static_cast<float>(maximum);
    // The higher threshold is tested first, and reaching it exactly is enough: with thresholds 0.5
    // and 0.75 and a maximum of 200, 150 gives 3 stars, 100 gives 2 and 99 gives 1.
    if (ratio >= reqStarLvl3) return 3;
    if (ratio >= reqStarLvl2) return 2;
    return 1;
}

void from_json(const nlohmann::json& j, LevelNormalMode& level) {
    RequireObject(j, "LevelNormalMode");
    // Start from the defaults, so a key absent from the JSON does not keep the value of a reused
    // object.
    level = LevelNormalMode{};
    ReadField(j, "nivel", level.nivel);
    ReadField(j, "reqStarLvl2", level.reqStarLvl2);
    ReadField(j, "reqStarLvl3", level.reqStarLvl3);
    ReadField(j, "blockStartLife", level.blockStartLife);
    ReadField(j, "reward", level.reward);
    ReadField(j, "stateLevel", level.stateLevel);
    ReadField(j, "showIntroLvl", level.showIntroLvl);
}

void to_json(nlohmann::json& j, const LevelNormalMode& level) {
    j = nlohmann::json{{"nivel", level.nivel},
                       {"reqStarLvl2", level.reqStarLvl2},
                       {"reqStarLvl3", level.reqStarLvl3},
                       {"blockStartLife", level.blockStartLife},
                       {"reward", level.reward},
                       {"stateLevel", level.stateLevel},
                       {"showIntroLvl", level.showIntroLvl}};
}

}  // namespace sv
