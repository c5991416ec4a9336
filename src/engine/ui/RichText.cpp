/*
 * Splits marked-up label text into styled runs in one pass from left to right. Parse copies plain
 * text into runs and passes what stands between angle brackets to ApplyTag, which changes the open
 * styles kept in Styles. Text added later takes the styles open at that moment, so unclosed tags
 * last to the end of the text.
 */
#include "engine/ui/RichText.h"

namespace eng {
namespace {
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<Color> ParseHexColor(std::string_view v) {
    v = Unquote(v);
    // The length counts the # sign: 7 is RRGGBB, 9 is RRGGBBAA. Eight digits just fill the 32 bits
    // of value.
    if (v.empty() || v.front() != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    for (char ch : v.substr(1)) {
        int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                           : -1;
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(d);
    }
    if (v.size() == 7) return Color::Hex(value);
    // The last two digits are the alpha: #FF000080 splits into FF0000 and 128 / 255, about 0.5.
    return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

// Colours and links are stacks, so closing an inner one brings back the outer one. Bold has no
// value to restore and needs only a depth count. The kinds are tracked separately, so tags may
// overlap without nesting properly.
struct Styles {
    std::vector<Color> colors;
    int bold = 0;
    std::vector<std::string> links;
};

/// Applies a tag to the open styles; false when it is not a tag we know (it is shown as text).
bool ApplyTag(std::string_view tag, Styles& s) {
    if (tag == "b") {
        ++s.bold;
    } else if (tag == "/b") {
        if (s.bold > 0) --s.bold;
    } else if (tag.starts_with("color=")) {
        auto c = ParseHexColor(tag.substr(6));
        if (!c) return false;
        s.colors.push_back(*c);
    } else if (tag == "/color") {
        if (!s.colors.empty()) s.colors.pop_back();
    } else if (tag.starts_with("link=")) {
        s.links.emplace_back(Unquote(tag.substr(5)));
    } else if (tag == "/link") {
        if (!s.links.empty()) s.links.pop_back();
    } else {
        return false;
    }
    return true;
}
}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, bool bold) {
    std::vector<TextRun> runs;
    Styles s;
    auto append = [&](std::string_view piece) {
        TextRun style;
        if (!s.colors.empty()) style.color = s.colors.back();
        // The label's own bold is combined here and never enters the count, so a closing b tag
        // can't switch it off.
        style.bold = bold || s.bold > 0;
        if (!s.links.empty()) style.link = s.links.back();
        // Text in an unchanged style joins the previous run. This keeps neighbouring runs
        // different even after an unknown tag has split the text into several pieces.
        if (!runs.empty() && runs.back().SameStyle(style)) {
            runs.back().text += piece;
        } else {
            style.text = piece;
            runs.push_back(std::move(style));
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        if (open > i) append(text.substr(i, open - i));
        size_t close = text.find('>', open + 1);
        if (close != std::string_view::npos && ApplyTag(text.substr(open + 1, close - open - 1), s)) {
            i = close + 1;
        } else {
            // Only the bracket becomes text, and scanning resumes right after it, so a real tag
            // further on is still found. In "1 < 2 <b>x</b>" the first bracket pairs with the end
            // of the b tag, fails as a tag and is kept, and x still turns bold.
            append("<");
            i = open + 1;
        }
    }
    return runs;
}

}  // namespace eng
