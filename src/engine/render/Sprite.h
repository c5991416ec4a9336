#pragma once
// Sprites: a texture shown at a size in world units.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    float pixelsPerUnit = 100;  ///< texture pixels per world unit at scale 1
    Vec2 pivot{0.5f, 0.5f};     ///< normalized, (0, 0) bottom-left
    /// Size in world units at scale 1.
    Vec2 size() const;
};
using SpriteRef = std::shared_ptr<const Sprite>;

/// Loads a PNG under the resources folder ("art/ship"); null with a warning when missing or unreadable.
/// Loaded sprites are kept, so asking again costs nothing.
SpriteRef LoadSprite(const std::string& resourcePath, float pixelsPerUnit = 100);

}  // namespace eng
