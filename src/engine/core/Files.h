#pragma once
// Whole-file text reading and atomic writing.
#include <optional>
#include <string>

namespace eng::files {

std::optional<std::string> ReadText(const std::string& path);
/// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and flushes the
/// folder, so a crash, a power loss or a full disk never leaves a half-written file. On failure the
/// old file is untouched, the temporary file is removed, and `error` (when given) says why.
bool WriteAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
bool Exists(const std::string& path);
/// Creates the folder and its parents; true when it exists afterwards.
bool MakeDirs(const std::string& path);
std::string Join(const std::string& folder, const std::string& name);

}  // namespace eng::files
