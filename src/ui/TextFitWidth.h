#pragma once
// Keeps a one-line label inside its rectangle: when its text is wider than the rectangle at
// maxFontSize, the font shrinks just enough (down to minFontSize). Long constellation names and
// subtitles in some languages need it.
#include <string>

#include "engine/scene/Component.h"

namespace sv {

class TextFitWidth : public eng::Component {
  public:
    /// Reference pixels: the size the label has when its text fits.
    float maxFontSize = 48;
    /// Reference pixels: it never gets smaller than this.
    float minFontSize = 20;

    void LateUpdate() override { Fit(); }
    /// Sets the label's size for its current text now.
    void Fit();

  private:
    std::string fittedText;
    float fittedWidth = -1;
};

}  // namespace sv
