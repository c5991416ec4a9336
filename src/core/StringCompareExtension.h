#pragma once
// Letter matching between a constellation's name and an art name.
#include <string_view>

namespace sv {

class StringCompareExtension {
  public:
    /// Positions below both lengths where the letters are equal ignoring case ("Orion" against
    /// "ORIOn_art" gives 5).
    static int GetCountMatch(std::string_view main, std::string_view target);
};

}  // namespace sv
