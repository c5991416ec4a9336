#include "data/StateLevel.h"

#include <nlohmann/json.hpp>

#include "data/JsonField.h"

namespace sv {

int StateLevel::GetSumNumberBlocks() const {
    const int n = static_cast<int>(blockData.size());
    return n * (n + 1) / 2;
}

void from_json(const nlohmann::json& j, StateLevel& level) {
    RequireObject(j, "StateLevel");
    level = StateLevel{};
    ReadField(j, "typeConstelation", level.typeConstelation);
    ReadField(j, "typeRarity", level.typeRarity);
    ReadField(j, "typeDifficulty", level.typeDifficulty);
    if (auto it = j.find("blockData"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw std::runtime_error("StateLevel.blockData: not an array");
        for (const auto& block : *it) level.blockData.push_back(block.get<BlockData>());
    }
}

void to_json(nlohmann::json& j, const StateLevel& level) {
    j = nlohmann::json{{"typeConstelation", level.typeConstelation},
                       {"typeRarity", level.typeRarity},
                       {"typeDifficulty", level.typeDifficulty},
                       {"blockData", level.blockData}};
}

}  // namespace sv
