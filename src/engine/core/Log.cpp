#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {
struct LogState {
    std::vector<LogEntry> entries;
    bool echoWarnings = true;
    bool echoInfo = true;
};
LogState& State() {
    static LogState state;
    return state;
}
// The capture is bounded so a long headless run cannot grow without end.
constexpr size_t kMaxEntries = 20000;

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.entries.size() >= kMaxEntries) s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxEntries / 2);
    s.entries.push_back({level, std::string(text)});
    bool echo = level == LogLevel::Info ? s.echoInfo : s.echoWarnings;
    if (!echo) return;
    const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}
}  // namespace

void Log(std::string_view text) { Write(LogLevel::Info, text); }
void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void LogError(std::string_view text) { Write(LogLevel::Error, text); }

namespace logcapture {
const std::vector<LogEntry>& Entries() { return State().entries; }
void Clear() { State().entries.clear(); }
bool Contains(std::string_view text, LogLevel level) {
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
}  // namespace logcapture

}  // namespace eng
