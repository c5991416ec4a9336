#pragma once
// Configuration of one block kind: its sprites by hit points and the kind it is.
#include <vector>

#include "data/CellType.h"
#include "engine/render/Sprite.h"

namespace sv {

struct Block_SO {
    /// Sprites chosen by hit points; at least one.
    std::vector<eng::SpriteRef> blocksSprites;
    /// The kind of block this configures.
    CellType blocktypes = CellType::Block;
};

}  // namespace sv
