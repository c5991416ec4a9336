#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace eng {

/// Text placed in the world (the numbers on blocks), centred on its transform by default.
class TextMesh : public Renderer {
  public:
    std::string text;
    float characterSize = 0.3f;  ///< height of a line in world units at scale 1
    Color color = Color::White();
    bool bold = true;
    enum class Anchor { Center, Left, Right } anchor = Anchor::Center;
    void Draw(RenderQueue& queue) const override;
};

}  // namespace eng
