#pragma once
// Procedural sprites, drawn once into textures and cached by their parameters. Shapes are white
// and tinted by the renderer's colour; their edges are anti-aliased inside the texture.
#include <string>

#include "engine/render/Sprite.h"

namespace eng {

class SpriteFactory {
  public:
    /// Rounded rectangle of w x h world units, corner radius in world units.
    static SpriteRef RoundedRect(float w, float h, float radius, float pixelsPerUnit = 200);
    static SpriteRef Circle(float diameter, float pixelsPerUnit = 200);
    /// Isosceles triangle pointing up inside a w x h box.
    static SpriteRef Triangle(float w, float h, float pixelsPerUnit = 200);
    /// Right triangle with its right angle at the bottom-left of a w x h box.
    static SpriteRef RightTriangle(float w, float h, float pixelsPerUnit = 200);
    /// Five-point star of the given outer diameter, pointing up.
    static SpriteRef Star(float diameter, float innerRatio = 0.45f, float pixelsPerUnit = 200);
    /// Radial soft glow: opaque centre fading to transparent at the edge.
    static SpriteRef Glow(float diameter, float pixelsPerUnit = 100);
    /// A ring (outline circle) with the given stroke width in world units.
    static SpriteRef Ring(float diameter, float stroke, float pixelsPerUnit = 200);
    /// Vertical gradient from bottom to top, for skies and panels; one world unit tall (stretch it).
    static SpriteRef VerticalGradient(Color bottom, Color top, int width = 8, int height = 256);
    /// A one-pixel white sprite of 1 x 1 world units.
    static SpriteRef White();
    /// A sprite made by the caller's drawing function, cached under `key`.
    static SpriteRef Custom(const std::string& key, int width, int height, float pixelsPerUnit,
                            void (*draw)(Texture& target));
    /// Number of cached sprites.
    static size_t CacheSize();
    static void ClearCache();
};

}  // namespace eng
