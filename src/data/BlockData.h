#pragma once
// One block of a level: its kind, its grid cell and its position in the level's frame.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/CellType.h"

namespace sv {

struct BlockData {
    /// Shape of the block; BlockStart marks a star of the constellation.
    CellType blockType = CellType::Block;
    /// Grid cell name ("12A"), unique within a level.
    std::string posCell;
    /// X in the level's frame, world units, Spanish number format ("1,35").
    std::string posX;
    /// Y in the level's frame, world units, same format.
    std::string posY;
    /// For a star: cells of the stars a constellation line is drawn to.
    std::vector<std::string> relationShip;

    /// posX / posY as numbers; 0 when the text is not a number (the loaders leave such records out).
    float GetX() const;
    float GetY() const;
    std::optional<float> TryGetX() const;
    std::optional<float> TryGetY() const;
};

/// Reads a block leniently: a field of the wrong type makes the record invalid (found by the level
/// checks) instead of failing the whole level file.
void from_json(const nlohmann::json& j, BlockData& block);
void to_json(nlohmann::json& j, const BlockData& block);

}  // namespace sv
