#pragma once
// The game's languages. The name of each value is also the name of its language file.
#include <string_view>

namespace sv {

enum class LocalizationCode { enUS = 0, esES = 1, frFR = 2, deDE = 3, itIT = 4, ptBR = 5 };

/// The language file name of a code ("frFR").
constexpr std::string_view LocalizationCodeName(LocalizationCode code) {
    switch (code) {
        case LocalizationCode::enUS:
            return "enUS";
        case LocalizationCode::esES:
            return "esES";
        case LocalizationCode::frFR:
            return "frFR";
        case LocalizationCode::deDE:
            return "deDE";
        case LocalizationCode::itIT:
            return "itIT";
        case LocalizationCode::ptBR:
            return "ptBR";
    }
    return "enUS";
}

}  // namespace sv
