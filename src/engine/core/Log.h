#pragma once
// The game's log: every line goes to stderr and to an in-memory capture that tests read.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

namespace logcapture {
/// Lines logged since the last Clear().
const std::vector<LogEntry>& Entries();
void Clear();
/// True when some captured line of the given level contains the text.
bool Contains(std::string_view text, LogLevel level);
bool Contains(std::string_view text);
/// Whether lines are echoed to stderr (on by default; quiet runs turn info lines off).
void SetEcho(bool errorsAndWarnings, bool info);
}  // namespace logcapture

}  // namespace eng
