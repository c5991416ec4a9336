#include "engine/core/JsonText.h"

#include <cmath>
#include <cstdlib>

namespace eng::jsontext {
namespace {

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

/// Whether a number token is beyond a double's range. Only a token with an exponent or many digits
/// can be; the game never changes the C library's locale, so strtod reads the decimal point.
bool Overflows(std::string_view token) {
    if (token.size() <= 20 && token.find_first_of("eE") == std::string_view::npos) return false;
    const std::string copy(token);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && std::isinf(value);
}

}  // namespace

bool Tame(std::string_view text, std::string& out, std::string& why) {
    out.clear();
    out.reserve(text.size());
    int depth = 0;
    size_t copied = 0;  // text before this is in `out`
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Skip the string, its escapes included; an open one is the parser's to report.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) {
                why = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i;
            while (end < text.size() && IsNumberChar(text[end])) ++end;
            const std::string_view token = text.substr(i, end - i);
            if (Overflows(token)) {
                out.append(text.substr(copied, i - copied));
                out.append("\"").append(token).append("\"");
                copied = end;
            }
            i = end - 1;
        }
    }
    out.append(text.substr(copied));
    return true;
}

}  // namespace eng::jsontext
