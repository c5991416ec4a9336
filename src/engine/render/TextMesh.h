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
    /// Widest the text may be, in world units at scale 1 (0: no limit); a longer text is drawn
    /// smaller so that it fits.
    float maxWidth = 0;
    /// The line height it is drawn at, in world units, after the fit to maxWidth.
    float DrawnSize() const;
    void Draw(RenderQueue& queue) const override;

  private:
    // The width of `text` per unit of size, measured once per text: blocks redraw their numbers
    // every frame and the fonts are slow to ask.
    mutable std::string measuredText_;
    mutable bool measuredBold_ = false;
    mutable float widthPerSize_ = 0;
};

}  // namespace eng
