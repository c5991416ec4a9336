#pragma once
// Breaks styled runs into lines: words wrap at the width (a word wider than the width gets a line
// of its own), "\n" starts a new line, spaces at a wrapped line's ends are dropped.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace eng {

struct PlacedRun {
    TextRun run;
    float x = 0;  ///< from the start of the line
    float width = 0;
};

struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0;
};

class TextLayout {
  public:
    /// Width of a string in one style, in the layout's units.
    using Measure = std::function<float(const std::string& text, bool bold)>;
    /// Lines of the runs; maxWidth 0 or less: no wrapping.
    static std::vector<TextLine> Build(const std::vector<TextRun>& runs, float maxWidth,
                                       const Measure& measure);
};

}  // namespace eng
