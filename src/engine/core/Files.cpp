#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace eng::files {

std::optional<std::string> ReadText(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the whole file: copying the stream buffer instead goes a character at a time in
    // some standard libraries (the browser build's).
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

namespace {

/// Where a write to `path` lands: `path` itself, or the file its chain of links ends at (a link
/// to a synced copy keeps receiving the progress). A chain that loops or never ends stays `path`.
std::filesystem::path WriteTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    std::error_code ec;
    for (int hops = 0; hops < 40; ++hops) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) return path;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return path;
}

/// A temporary name beside `target` that no other write uses: the process, a count and the clock.
std::string TemporaryName(const std::filesystem::path& target) {
    static std::atomic<unsigned> count{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return target.string() + kTemporarySuffix + std::to_string(::getpid()) + "-" + std::to_string(++count) +
           "-" + std::to_string(now);
}

}  // namespace

bool WriteAtomic(const std::string& path, const std::string& text, std::string* error) {
    const std::filesystem::path target = WriteTarget(path);
    std::string temp;
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        if (!temp.empty()) ::unlink(temp.c_str());
        return false;
    };
    // A fresh file of its own: never one that is there already, nor a link planted under its name.
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        const std::string name = TemporaryName(target);
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) temp = name;
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("cannot create temporary file");
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return fail("cannot write temporary file");
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("cannot flush temporary file");
    }
    if (::close(fd) != 0) return fail("cannot close temporary file");
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace file");
    // The rename lives in the folder: until the folder reaches the disk, a power loss can bring back
    // the old file or none. The new file is in place either way, so a failed flush only warns.
    const std::string folder = target.parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0)
        LogWarning("cannot flush the folder of " + path + ": " + std::strerror(errno));
    if (dir >= 0) ::close(dir);
    return true;
}

void RemoveLeftTemporaries(const std::string& path) {
    const std::filesystem::path target = WriteTarget(path);
    const std::string prefix = target.filename().string() + kTemporarySuffix;
    std::error_code ec;
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // unlink removes a link itself, never what it points to.
        if (name.starts_with(prefix)) ::unlink(entry.path().c_str());
    }
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool MakeDirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

FileLock::FileLock(const std::string& path) {
#ifdef __EMSCRIPTEN__
    (void)path;
    state_ = State::Held;
#else
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        return;
    }
    int rc = 0;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
    if (state_ == State::Unavailable) error_ = std::strerror(errno);
    ::close(fd_);
    fd_ = -1;
#endif
}

FileLock::~FileLock() {
    // Closing the last descriptor of the file gives the lock back.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng::files
