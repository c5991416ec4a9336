/*
 * Checks that atomic writes reach the disk in the right order and that text is read back byte for
 * byte. To see the order, the binary defines its own fsync, which notes the path behind each
 * descriptor before it calls the C library's.
 */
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
    // Built on the first call, so the list is ready even if something flushes before main.
    static std::vector<std::string> paths;
    return paths;
}

}  // namespace

// Stands in for the C library's fsync in this binary, records what is flushed and passes it on.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    // RTLD_NEXT looks past this definition to the next fsync; a plain call would recurse into this
    // function.
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    std::error_code ec;
    // Taken while the descriptor is open, as its link under /proc names the file. With the error
    // code, a failed lookup records an empty path instead of throwing.
    Flushed().push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string());
    return real(fd);
}

namespace {

TEST(Files, AtomicWriteFlushesTheFileThenItsFolder) {
    const fs::path folder = fs::temp_directory_path() / ("sv_files_flush_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "save_data.json";
    // The links under /proc hold resolved paths, so a temporary folder reached through a symlink
    // would not match otherwise.
    const fs::path canonical = fs::canonical(folder);

    Flushed().clear();
    ASSERT_TRUE(eng::files::WriteAtomic(path.string(), "{}"));
    // The file still has its temporary name when flushed, so its contents are flushed before it
    // becomes save_data.json.
    EXPECT_EQ(Flushed(),
              (std::vector<std::string>{(canonical / "save_data.json.tmp").string(), canonical.string()}));
    EXPECT_EQ(eng::files::ReadText(path.string()), "{}");
    fs::remove_all(folder);
}

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("starvolley_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(FilesTest, ReadTextGivesBackEveryByteWritten) {
    std::string text = "{\"a\": 1}\r\nsecond line\n";
    // Appended as a char, since a literal passed as a C string would end at the zero byte.
    text += '\0';
    text += std::string(70000, 'x');  // larger than any stream buffer
    ASSERT_TRUE(eng::files::WriteAtomic(Path("save.json"), text));
    EXPECT_EQ(eng::files::ReadText(Path("save.json")), text);
}

TEST_F(FilesTest, ReadTextOfAnEmptyFileIsEmpty) {
    ASSERT_TRUE(eng::files::WriteAtomic(Path("empty.json"), ""));
    EXPECT_EQ(eng::files::ReadText(Path("empty.json")), std::string());
}

TEST_F(FilesTest, ReadTextOfWhatCannotBeReadIsNothing) {
    // A missing file gives no value, unlike an empty file, which gives an empty string.
    EXPECT_EQ(eng::files::ReadText(Path("missing.json")), std::nullopt);
    EXPECT_EQ(eng::files::ReadText(dir_.string()).value_or(""), "");  // a folder reads as no text
}

}  // namespace
