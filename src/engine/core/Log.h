#pragma once
// The game's log: every line goes to an in-memory capture that tests read (the game itself keeps
// none), and warnings and errors (informational lines too when verbose) to stderr, without their
// rich-text tags.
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

/// The text without its rich-text tags (<b>, <i>, <color=...>, <size=...>, <link=...> and their
/// closing tags); anything else in angle brackets stays.
std::string PlainText(std::string_view text);

namespace logcapture {
/// Lines logged since the last Clear().
const std::vector<LogEntry>& Entries();
void Clear();
/// True when some captured line of the given level contains the text.
bool Contains(std::string_view text, LogLevel level);
bool Contains(std::string_view text);
/// Whether lines are echoed to stderr (by default warnings and errors, informational lines not).
void SetEcho(bool errorsAndWarnings, bool info);
/// Whether lines are kept for Entries() and Contains(): on by default, for tests; the game turns it
/// off, since a long session would only fill the capture.
void SetKeep(bool keep);
}  // namespace logcapture

}  // namespace eng
