#pragma once
// The constellation pictures drawn from a level's own stars and lines: a thumbnail for the menus'
// entries and the collection's view. The star blocks of the level are the stars, their relationShip cells the
// lines; the figure is fitted into the square, over a faint nebula.
#include "data/StateLevel.h"
#include "engine/render/Sprite.h"

namespace sv {

class ConstelationArt {
  public:
    /// A square picture of `pixels` a side; a level without stars gives only the nebula.
    static eng::SpriteRef Draw(const StateLevel& level, int pixels);
};

}  // namespace sv
