#pragma once
// Replaces the alpha of a sprite's, a UI graphic's or a button image's colour, keeping its RGB.

namespace eng {
class SpriteRenderer;
class Graphic;
class Button;
}  // namespace eng

namespace sv {

class GlobalSetAlpha {
  public:
    static void Set(eng::SpriteRenderer* sprite, float value);
    static void Set(eng::Graphic* graphic, float value);
    /// The button's image (its target image), when it has one.
    static void Set(eng::Button* button, float value);
};

}  // namespace sv
