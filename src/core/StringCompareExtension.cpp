/*
 * Compares two strings position by position without shifting, so one extra leading letter can
 * bring the count down to zero.
 */
#include "core/StringCompareExtension.h"

#include <algorithm>
#include <cctype>

namespace sv {

int StringCompareExtension::GetCountMatch(std::string_view main, std::string_view target) {
    const size_t n = std::min(main.size(), target.size());
    int count = 0;
    for (size_t i = 0; i < n; ++i) {
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold.
        auto a = static_cast<unsigned char>(main[i]);
        auto b = static_cast<unsigned char>(target[i]);
        if (std::tolower(a) == std::tolower(b)) ++count;
    }
    return count;
}

}  // namespace sv
