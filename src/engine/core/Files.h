#pragma once
// Whole-file text reading and atomic writing.
#include <optional>
#include <string>

namespace eng::files {

std::optional<std::string> ReadText(const std::string& path);
/// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and flushes the
/// folder, so a crash, a power loss or a full disk never leaves a half-written file. On failure the
/// old file is untouched, the temporary file is removed, and `error` (when given) says why. When
/// `path` is a link the write lands on its target, the temporary file beside it. The temporary file
/// has a name of its own (`path` + kTemporarySuffix + a unique part), made fresh and never through a link,
/// so that writers side by side never share one.
bool WriteAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
inline constexpr const char* kTemporarySuffix = ".tmp-";
/// Removes the temporary files a write to `path` killed half-way left beside it (call only while no
/// other process may be writing it).
void RemoveLeftTemporaries(const std::string& path);
bool Exists(const std::string& path);
/// Creates the folder and its parents; true when it exists afterwards.
bool MakeDirs(const std::string& path);
std::string Join(const std::string& folder, const std::string& name);

/// An exclusive lock on a file (flock), tried once on creation and held until destruction; the
/// lock file is made when missing. Another process holding it makes this one `Busy`; a file that
/// cannot be opened or locked leaves it `Unavailable`. The browser has no such locks: always held.
class FileLock {
  public:
    enum class State { Held, Busy, Unavailable };
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    State state() const { return state_; }
    /// Why the lock is unavailable ("" otherwise).
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace eng::files
