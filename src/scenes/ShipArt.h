#pragma once
// Procedural spaceship art for the level sequences: side views pointing right (+x), symmetric top
// to bottom so a ship turned half round still looks right. Drawn once into textures and cached.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace sv {

class ShipArt {
  public:
    static constexpr int kDesignCount = 4;
    /// The hull of design `index` (0 .. kDesignCount - 1).
    static eng::SpriteRef Design(int index);
    /// The colour of that design's engine flame and trail.
    static eng::Color EngineColor(int index);
    /// World units from the ship's centre back to its engine.
    static float EngineOffset(int index);
};

}  // namespace sv
