#pragma once
// Templates and scene objects of the board: blocks of every kind with their procedural art, the
// constellation line, the start line, the bottom line, the warning zone, the walls, the board and
// the block pool.
#include <memory>
#include <string>
#include <vector>

#include "core/PoolManager.h"
#include "data/Block_SO.h"
#include "data/CellType.h"
#include "data/LevelData.h"

namespace eng {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace eng

namespace sv {

class Block;
class Constelation;
class GameManager;
class GameOverCollider;

class BoardPrefabs {
  public:
    /// The board's part of the gameplay scene.
    struct Playfield {
        PoolManager* pool = nullptr;
        eng::GameObject* startLine = nullptr;
        Constelation* board = nullptr;
        GameOverCollider* bottomLine = nullptr;
        GameOverCollider* warningZone = nullptr;
        eng::GameObject* walls = nullptr;
    };
    /// Builds the pool, the start line, the board, the bottom line, the warning zone and the walls,
    /// and hands the board and the bottom line to the level controller.
    static Playfield BuildPlayfield(eng::Transform* parent, GameManager* gm);

    /// The kind's configuration: its sprites by hit points (one per palette colour) and its CellType.
    /// Drawn once and shared by every block of the kind.
    static std::shared_ptr<const Block_SO> BlockKind(CellType kind);
    /// One template per CellType, for the pool.
    static std::vector<BlockTemplate> BlockTemplates();
    /// A block of that kind under parent, left inactive so that the pool activates it once set up.
    static Block* BuildBlock(eng::Transform* parent, CellType kind);
    static eng::LineRenderer* BuildConstellationLine(eng::Transform* parent);

    static eng::GameObject* BuildStartLine(eng::Transform* parent);
    static GameOverCollider* BuildBottomLine(eng::Transform* parent);
    static GameOverCollider* BuildWarningZone(eng::Transform* parent);
    static eng::GameObject* BuildWalls(eng::Transform* parent);
    /// The board, with its start line and line template.
    static Constelation* BuildBoard(eng::Transform* parent, eng::GameObject* startLine);
    /// The board's configuration asset; its defaults when the file is missing or broken.
    static std::shared_ptr<LevelData> LoadLevelData(const std::string& resource);
    /// The pool, holding a template for every block kind.
    static PoolManager* BuildPool(eng::Transform* parent);
};

}  // namespace sv
