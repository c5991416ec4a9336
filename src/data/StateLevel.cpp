/*
 * Converts a level to and from JSON and works out its one-volley score from the number of blocks
 * alone.
 */
#include "data/StateLevel.h"

#include <nlohmann/json.hpp>

#include "data/JsonField.h"

namespace sv {

int StateLevel::GetSumNumberBlocks() const {
    const int n = static_cast<int>(blockData.size());
    // Three blocks score 1 + 2 + 3 = 6, which is 3 * 4 / 2; one of two neighbouring numbers is
    // even, so the division is exact.
    return n * (n + 1) / 2;
}

void from_json(const nlohmann::json& j, StateLevel& level) {
    RequireObject(j, "StateLevel");
    // Clears blocks and settings left from an earlier load into the same object.
    level = StateLevel{};
    ReadField(j, "typeConstelation", level.typeConstelation);
    ReadField(j, "typeRarity", level.typeRarity);
    ReadField(j, "typeDifficulty", level.typeDifficulty);
    ReadField(j, "blockData", level.blockData);
}

void to_json(nlohmann::json& j, const StateLevel& level) {
    j = nlohmann::json{{"typeConstelation", level.typeConstelation},
                       {"typeRarity", level.typeRarity},
                       {"typeDifficulty", level.typeDifficulty},
                       {"blockData", level.blockData}};
}

}  // namespace sv
