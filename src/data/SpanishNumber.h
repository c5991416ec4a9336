#pragma once
// Numbers written in the Spanish ("es-ES") format of the level files: the comma is the decimal
// separator and the period groups the thousands, so "1,35" is 1.35, "-0,9" is -0.9 and "1.234,5" is
// 1234.5. A period that does not start a group of exactly three digits ("1.5") makes the text no
// number at all, rather than silently reading it as 15.
#include <optional>
#include <string_view>

namespace sv {

class SpanishNumber {
  public:
    /// The single-precision value of the text, or nothing when it is not a number in this format.
    static std::optional<float> Parse(std::string_view text);
};

}  // namespace sv
