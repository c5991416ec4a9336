/*
 * Sends each log call through Write, which stores the line with its tags in one shared state and
 * then, if its level is echoed, prints it to stderr without them. The logcapture functions read
 * and configure that same state.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>

namespace eng {
namespace {
struct LogState {
    std::vector<LogEntry> entries;
    bool echoWarnings = true;
    bool echoInfo = false;
    bool keep = true;
};
// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}
// The capture is bounded so a long headless run cannot grow without end.
constexpr size_t kMaxEntries = 20000;

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.keep) {
        // Drops the older half at once: at 20000 entries 10000 remain, and the costly shift comes
        // once per 10000 lines instead of on every line.
        if (s.entries.size() >= kMaxEntries)
            s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxEntries / 2);
        s.entries.push_back({level, std::string(text)});
    }
    // Errors share the switch of the warnings.
    bool echo = level == LogLevel::Info ? s.echoInfo : s.echoWarnings;
    if (!echo) return;
    const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    const std::string plain = PlainText(text);
    std::fprintf(stderr, "%s%s\n", prefix, plain.c_str());
}

/// Length of the style tag at the start of `text`, or 0 when it does not start with one.
size_t TagLength(std::string_view text) {
    static constexpr std::array<std::string_view, 5> kNames{"b", "i", "color", "size", "link"};
    const size_t end = text.find('>');
    if (text.empty() || text.front() != '<' || end == std::string_view::npos) return 0;
    std::string_view tag = text.substr(1, end - 1);
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find('='));
    // An opening tag may carry a value, a closing one may not: "<color=red>" and "</color>" match,
    // "</color=red>" does not.
    for (std::string_view known : kNames)
        if (name == known && (tag.size() == name.size() || text[1] != '/')) return end + 1;
    return 0;
}
}  // namespace

std::string PlainText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Text that starts no tag advances by one character, so "<<b>" leaves "<".
        if (size_t skip = TagLength(text.substr(i))) {
            i += skip;
        } else {
            out += text[i++];
        }
    }
    return out;
}

void Log(std::string_view text) {
    Write(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}

namespace logcapture {
// This is the live list: later logging or Clear() changes what the caller sees.
const std::vector<LogEntry>& Entries() {
    return State().entries;
}
void Clear() {
    State().entries.clear();
}
bool Contains(std::string_view text, LogLevel level) {
    // The search runs on the stored text, tags included: "a <b>x</b>" does not contain "a x".
    for (const auto& e : State().entries)
        if (e.level == level && e.text.find(text) != std::string::npos) return true;
    return false;
}
bool Contains(std::string_view text) {
    for (const auto& e : State().entries)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}
void SetEcho(bool errorsAndWarnings, bool info) {
    State().echoWarnings = errorsAndWarnings;
    State().echoInfo = info;
}
void SetKeep(bool keep) {
    State().keep = keep;
    // Lines captured earlier go as well, so Entries() is empty from here on.
    if (!keep) Clear();
}
}  // namespace logcapture

}  // namespace eng
