#pragma once
// The constellation pictures drawn from a level's own stars and lines: a thumbnail for the menus'
// entries. The star blocks of the level are the stars, their relationShip cells the lines; the
// figure is fitted into the square, over a faint nebula.
#include "data/StateLevel.h"
#include "engine/render/Sprite.h"

namespace sv {

class ConstelationArt {
  public:
    /// A square thumbnail of `pixels` a side; a level without stars gives only the nebula.
    static eng::SpriteRef Thumbnail(const StateLevel& level, int pixels = 128);
    /// The number of star blocks of a level (the richest level of a constellation draws it best).
    static int StarCount(const StateLevel& level);
};

}  // namespace sv
