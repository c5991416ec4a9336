#pragma once
// The layout of one level: its constellation, difficulty and blocks.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/BlockData.h"
#include "data/TypeConstelation.h"
#include "data/TypeDifficulty.h"
#include "data/TypeRarity.h"

namespace sv {

struct StateLevel {
    /// Constellation drawn by the level.
    TypeConstelation typeConstelation = TypeConstelation::NINGUNO;
    /// Rarity class; carried in the files, not read during play.
    TypeRarity typeRarity = TypeRarity::Common;
    /// Difficulty: double-hit-point rule and Endless draw order.
    TypeDifficulty typeDifficulty = TypeDifficulty::Easy;
    /// The blocks, in any order.
    std::vector<BlockData> blockData;

    /// Score of clearing every block in one volley (the k-th block of a volley scores k): n(n+1)/2.
    int GetSumNumberBlocks() const;
};

void from_json(const nlohmann::json& j, StateLevel& level);
void to_json(nlohmann::json& j, const StateLevel& level);

}  // namespace sv
