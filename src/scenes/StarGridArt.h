#pragma once
// The star grid's artwork of a constellation, drawn from its own stars and lines over a soft nebula.
// The picture covers the grid's lattice cell for cell, and a margin of nebula around it, so its stars
// sit under the lattice's lit ones.
#include "data/StateLevel.h"
#include "engine/render/Sprite.h"

namespace sv {

class StarGridArt {
  public:
    /// The artwork of the level's constellation; null when the level has no star on the grid.
    /// The last few pictures are kept, so drawing the same constellation again costs nothing.
    static eng::SpriteRef Draw(const StateLevel& level);
};

}  // namespace sv
