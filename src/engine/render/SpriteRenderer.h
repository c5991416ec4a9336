#pragma once
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

/// Draws a sprite at its transform (position, rotation, scale), tinted by `color`. Draws nothing
/// without a sprite. A negative scale mirrors it.
class SpriteRenderer : public Renderer {
  public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    /// When set (non-zero), the sprite is stretched to this size in world units instead of its own.
    Vec2 size{};
    /// Size drawn at scale 1 in world units.
    Vec2 baseSize() const;
    void Draw(RenderQueue& queue) const override;
};

}  // namespace eng
