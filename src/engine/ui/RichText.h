#pragma once
// Marked-up label text: <color=#RRGGBB> (or #RRGGBBAA) ... </color>, <b> ... </b> and
// <link="id"> ... </link>, nested in any order. A tag that is not one of these stays as text; a
// closing tag with nothing open is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// A piece of text in one style.
struct TextRun {
    std::string text;
    std::optional<Color> color;  ///< from a colour tag; none: the label's colour
    bool bold = false;
    std::string link;  ///< id of the link it belongs to, "" when none
    bool SameStyle(const TextRun& o) const { return color == o.color && bold == o.bold && link == o.link; }
};

class RichText {
  public:
    /// Splits marked-up text into runs (neighbours always differ in style). `bold` is the label's own.
    static std::vector<TextRun> Parse(std::string_view text, bool bold);
};

}  // namespace eng
