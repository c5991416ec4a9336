#pragma once
// Board configuration: the rule for blocks with double hit points and the level authoring grid.
#include <nlohmann/json_fwd.hpp>

#include "data/TypeDifficulty.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace sv {

struct LevelData {
    /// Ceiling of the double-hit-point chance (probability 0..1).
    float maxCurrentProbability = 0.7f;
    /// Current chance that a new ordinary block gets double hit points (probability 0..1).
    float dobleHPBrickProbability = 0;
    /// Growth of that chance per turn (probability per push-down).
    float addHPBrickProbability = 0.05f;
    /// Drawn size of Block and BlockStart cells, world units.
    float distance = 0.7f;
    /// Grid rows, for level authoring.
    int NumberofRow = 15;
    /// Grid columns, for level authoring.
    int NumberofColumn = 13;
    /// Origin of the authoring grid (world origin when unset).
    eng::Ref<eng::GameObject> Gametransform;

    /// Resets the double-hit-point rule for a new level of this difficulty.
    void StartHPDifficulty(TypeDifficulty difficulty);
    /// Raises the chance by one step after a turn, while it is below the ceiling.
    void EndTurn();

    /// Authoring grid: position of the cell at column x, row y.
    eng::Vec3 GetPositionStart(int x, int y) const;
    /// Authoring grid: whether a block position lies on the cell (to two decimals, halves to even).
    bool CheckIsPostionToggle(float posX, float posY, int toggleX, int toggleY) const;
};

/// The tunable numbers of resources/config; the grid origin is scene content.
void from_json(const nlohmann::json& j, LevelData& data);

}  // namespace sv
