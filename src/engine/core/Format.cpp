/*
 * Fills numbered placeholders in a pattern and turns numbers into text. The Format template
 * converts each argument through a ToText overload, then hands the strings to FormatPattern, which
 * scans the pattern once from left to right.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace eng {
namespace {

// The shortest text that reads back as the same value. The standard library's floating-point
// to_chars writes it where the library has one; the browser build's does not.
template <typename T>
std::string Shortest(T v) {
    char buf[40];
#if defined(__cpp_lib_to_chars)
    // to_chars writes no terminating zero, so the string is cut at the returned end pointer.
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
#else
    // Adds digits until the text parses back to v: 0.1f stops at "0.1", after one digit.
    // max_digits10 digits are enough for any finite value.
    for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        if (static_cast<T>(std::strtod(buf, nullptr)) == v) break;
    }
    return buf;
#endif
}

}  // namespace

std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 8);
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '{') {
            size_t close = pattern.find('}', i + 1);
            // An empty "{}" fails this test and is copied as written.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                unsigned index = 0;
                auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // The number must fill the braces, so "{1x}" stays.
                if (ec == std::errc() && ptr == digits.data() + digits.size() && index < args.size()) {
                    // Inserted text is not scanned again: an argument holding "{1}" appears
                    // literally.
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the brace is copied before scanning resumes, so in "{a{0}" the inner {0} is still
        // filled.
        out += c;
        ++i;
    }
    return out;
}

std::string ToText(int v) { return std::to_string(v); }
std::string ToText(long v) { return std::to_string(v); }
std::string ToText(long long v) { return std::to_string(v); }
std::string ToText(unsigned v) { return std::to_string(v); }
std::string ToText(unsigned long v) { return std::to_string(v); }
std::string ToText(float v) { return Shortest(v); }
std::string ToText(double v) { return Shortest(v); }

}  // namespace eng
