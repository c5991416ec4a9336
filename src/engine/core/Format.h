#pragma once
// Text patterns with numbered placeholders ("X {0}", "+{0} {1}"), as the game's language files use them.
// A pattern never throws: {n} with an argument is filled, anything else (stray braces, missing
// arguments) stays as written.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args);

inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const char* s) { return s; }
std::string ToText(int v);
std::string ToText(long v);
std::string ToText(long long v);
std::string ToText(unsigned v);
std::string ToText(unsigned long v);
/// Shortest text that reads back as the same float ("1.5", "3", "0.25").
std::string ToText(float v);
std::string ToText(double v);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatPattern(pattern, std::vector<std::string>{ToText(args)...});
}

}  // namespace eng
