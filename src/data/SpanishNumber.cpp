#include "data/SpanishNumber.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace sv {
namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
}  // namespace

std::optional<float> SpanishNumber::Parse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);

    std::string plain;  // the same number in the C format
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    // Integer part: plain digits, or a group of one to three digits followed by ".ddd" groups.
    size_t groupStart = i;
    bool grouped = false;
    int digits = 0;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == '.')) {
        if (text[i] == '.') {
            const size_t groupLength = i - groupStart;
            if (grouped ? groupLength != 3 : (groupLength == 0 || groupLength > 3)) return std::nullopt;
            grouped = true;
            groupStart = i + 1;
        } else {
            plain += text[i];
            ++digits;
        }
        ++i;
    }
    if (grouped && i - groupStart != 3) return std::nullopt;
    if (i < text.size() && text[i] == ',') {
        plain += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            plain += text[i++];
            ++digits;
        }
    }
    if (i != text.size() || digits == 0) return std::nullopt;

    // strtof rather than from_chars, which not every standard library has for floats; the game
    // never changes the C locale, so '.' is the decimal point.
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(plain.c_str(), &end);
    if (errno == ERANGE || end != plain.c_str() + plain.size()) return std::nullopt;
    return value;
}

}  // namespace sv
