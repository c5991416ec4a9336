#pragma once
#include <string>

namespace eng {

/// Measures text for layout; the backends measure DejaVu Sans through SDL_ttf.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    /// Width of one line in the same units as `size` (the line height).
    virtual float Width(const std::string& text, float size, bool bold) const = 0;
};

}  // namespace eng
