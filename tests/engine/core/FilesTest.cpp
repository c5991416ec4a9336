#include "engine/core/Files.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// What this test binary's fsync has flushed, by the path of each descriptor.
std::vector<std::string>& Flushed() {
    static std::vector<std::string> paths;
    return paths;
}

}  // namespace

// Stands in for the C library's fsync in this binary, records what is flushed and passes it on.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    std::error_code ec;
    Flushed().push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string());
    return real(fd);
}

namespace {

TEST(Files, AtomicWriteFlushesTheFileThenItsFolder) {
    const fs::path folder = fs::temp_directory_path() / ("sv_files_flush_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "save_data.json";
    const fs::path canonical = fs::canonical(folder);

    Flushed().clear();
    ASSERT_TRUE(eng::files::WriteAtomic(path.string(), "{}"));
    EXPECT_EQ(Flushed(),
              (std::vector<std::string>{(canonical / "save_data.json.tmp").string(), canonical.string()}));
    EXPECT_EQ(eng::files::ReadText(path.string()), "{}");
    fs::remove_all(folder);
}

}  // namespace
