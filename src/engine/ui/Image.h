#pragma once
// A sprite (or a solid rectangle) stretched over its rectangle. A filled image shows only the part
// fillAmount of it, from the left (horizontal) or from the bottom (vertical), without squashing it.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
  public:
    SpriteRef sprite;  ///< null: a solid rectangle
    enum class Type { Simple, Filled } type = Type::Simple;
    enum class FillMethod { Horizontal, Vertical } fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  ///< 0..1, for Type::Filled
    /// Keeps the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;
    void Draw(RenderQueue& queue, int layer, float alpha) const override;
};

}  // namespace eng
