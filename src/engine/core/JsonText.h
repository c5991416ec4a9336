#pragma once
// Outside text (a save, the preferences, level, language and configuration files) made safe for the
// JSON parser before it sees it. The parser and every copy of its tree recurse once for each level of
// nesting, so a file of a hundred thousand brackets would overflow the stack: nesting deeper than
// kMaxNesting is refused. A number beyond a double's range (1e400) would fail the whole file: it is
// turned into a text holding it, so that the reader of its field finds a value of the wrong type and
// treats that field as missing, as it does any wrong value.
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng::jsontext {

inline constexpr int kMaxNesting = 256;

/// The text to parse in `out`; false with `why` when it nests deeper than kMaxNesting.
bool Tame(std::string_view text, std::string& out, std::string& why);

/// Parses outside text; throws std::runtime_error when it nests too deep, or the parser's error.
template <class Json = nlohmann::json>
Json Parse(std::string_view text) {
    std::string tamed, why;
    if (!Tame(text, tamed, why)) throw std::runtime_error(why);
    return Json::parse(tamed);
}

/// Parses outside text; a discarded value when it is no JSON or nests too deep.
template <class Json = nlohmann::json>
Json ParseOrDiscarded(std::string_view text) {
    std::string tamed, why;
    if (!Tame(text, tamed, why)) return Json(Json::value_t::discarded);
    return Json::parse(tamed, nullptr, false);
}

}  // namespace eng::jsontext
