/*
 * Checks the file helpers against a real folder on disk: atomic writes, reads, clean-up of
 * temporaries, and a lock. The binary defines its own fsync, which records the path behind each
 * descriptor in one shared list and then calls the real function, so the first test can check the
 * order of flushes. The other tests use a fixture that gives each one an empty folder under its
 * own name and deletes it afterwards. Most write with WriteAtomic, then read back both the target
 * and its neighbours, since a write must not disturb the files around it.
 */
#include "engine/core/Files.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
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
    // RTLD_NEXT finds the next definition after this one, which is the C library's; a plain call
    // to fsync here would recurse without end. The static keeps the lookup to the first call.
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    std::error_code ec;
    // The path is taken while the descriptor is open, so it is the name the file had at the flush,
    // before any later rename. With ec, a failed lookup records an empty path instead of throwing.
    Flushed().push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string());
    return real(fd);
}

namespace {

TEST(Files, AtomicWriteFlushesTheFileThenItsFolder) {
    const fs::path folder = fs::temp_directory_path() / ("sv_files_flush_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "save_data.json";
    // The links under /proc/self/fd hold resolved paths, so the expected folder must be resolved
    // too, or a temporary directory reached through a link would not match.
    const fs::path canonical = fs::canonical(folder);

    // The list lives as long as the process, so flushes from tests that ran earlier must go first.
    Flushed().clear();
    ASSERT_TRUE(eng::files::WriteAtomic(path.string(), "{}"));
    // Two flushes and no more: the contents under the temporary name, then the folder that records
    // the rename. The assertion also guards the two indexes below.
    ASSERT_EQ(Flushed().size(), 2u);
    EXPECT_TRUE(Flushed()[0].starts_with((canonical / "save_data.json.tmp-").string())) << Flushed()[0];
    EXPECT_EQ(Flushed()[1], canonical.string());
    EXPECT_EQ(eng::files::ReadText(path.string()), "{}");
    fs::remove_all(folder);
}

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("starvolley_files_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that crashed never reached TearDown, so its files may still be here.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(FilesTest, ReadTextGivesBackEveryByteWritten) {
    std::string text = "{\"a\": 1}\r\nsecond line\n";
    // Appended as a char because a zero byte inside the literal would end the text there.
    text += '\0';
    text += std::string(70000, 'x');  // larger than any stream buffer
    ASSERT_TRUE(eng::files::WriteAtomic(Path("save.json"), text));
    EXPECT_EQ(eng::files::ReadText(Path("save.json")), text);
}

TEST_F(FilesTest, ReadTextOfAnEmptyFileIsEmpty) {
    ASSERT_TRUE(eng::files::WriteAtomic(Path("empty.json"), ""));
    // Compared with an engaged empty string, so an empty file is told apart from one that cannot
    // be read, which gives nullopt.
    EXPECT_EQ(eng::files::ReadText(Path("empty.json")), std::string());
}

TEST_F(FilesTest, ReadTextOfWhatCannotBeReadIsNothing) {
    EXPECT_EQ(eng::files::ReadText(Path("missing.json")), std::nullopt);
    EXPECT_EQ(eng::files::ReadText(dir_.string()).value_or(""), "");  // a folder reads as no text
}

TEST_F(FilesTest, AWriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
    struct Case {
        const char* name;
        std::string link;  // what save_data.json points to
        fs::path target;   // the file that must receive the text
    };
    fs::create_directories(dir_ / "synced");
    const Case cases[] = {
        {"relative", "synced/save.json", dir_ / "synced" / "save.json"},
        {"absolute", (dir_ / "synced" / "abs.json").string(), dir_ / "synced" / "abs.json"},
        {"not there yet", "synced/new.json", dir_ / "synced" / "new.json"},
        {"link to a link", "hop.json", dir_ / "synced" / "end.json"},
    };
    // The last case passes through two links: save_data.json to hop.json to synced/end.json.
    fs::create_symlink("synced/end.json", dir_ / "hop.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link of the previous case, not the file it points to.
        fs::remove(dir_ / "save_data.json");
        fs::create_symlink(c.link, dir_ / "save_data.json");
        // Here the target stays absent, so the write meets a dangling link and must create the
        // file behind it.
        if (std::string(c.name) != "not there yet") {
            ASSERT_TRUE(eng::files::WriteAtomic(c.target.string(), "old"));
        }
        ASSERT_TRUE(eng::files::WriteAtomic(Path("save_data.json"), c.name));
        // A rename onto the link's own name would have left a regular file here.
        EXPECT_TRUE(fs::is_symlink(dir_ / "save_data.json"));
        EXPECT_EQ(eng::files::ReadText(c.target.string()), std::string(c.name));
        EXPECT_EQ(eng::files::ReadText(Path("save_data.json")), std::string(c.name));
    }
    // No temporary file is left in either folder.
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(FilesTest, APlantedLinkUnderATemporaryNameIsNeverWrittenThrough) {
    ASSERT_TRUE(eng::files::WriteAtomic(Path("victim"), "untouched"));
    // A writer that opened this fixed name would follow the link and overwrite victim.
    fs::create_symlink(dir_ / "victim", dir_ / "save_data.json.tmp");
    ASSERT_TRUE(eng::files::WriteAtomic(Path("save_data.json"), "record"));
    EXPECT_EQ(eng::files::ReadText(Path("victim")), "untouched");
    EXPECT_EQ(eng::files::ReadText(Path("save_data.json")), "record");
    EXPECT_TRUE(fs::is_symlink(dir_ / "save_data.json.tmp"));
}

TEST_F(FilesTest, LeftTemporariesAreRemovedAndNothingElse) {
    ASSERT_TRUE(eng::files::WriteAtomic(Path("victim"), "kept"));
    ASSERT_TRUE(eng::files::WriteAtomic(Path("save_data.json"), "record"));
    ASSERT_TRUE(eng::files::WriteAtomic(Path("prefs.json"), "{}"));
    std::string half = Path("save_data.json") + eng::files::kTemporarySuffix + "1-1-1";
    ASSERT_TRUE(eng::files::WriteAtomic(half, "half"));
    // The clean-up must delete this link itself; victim, checked at the end, has to survive.
    fs::create_symlink(dir_ / "victim", Path("save_data.json") + eng::files::kTemporarySuffix + "2-1-1");
    eng::files::RemoveLeftTemporaries(Path("save_data.json"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no set order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.json", "save_data.json", "victim"}));
    EXPECT_EQ(eng::files::ReadText(Path("victim")), "kept");
}

TEST_F(FilesTest, AFolderLockIsHeldByOneHolderAtATime) {
    using State = eng::files::FileLock::State;
    // Held by pointer so that the lock can be released in the middle of the test.
    auto first = std::make_unique<eng::files::FileLock>(Path("game.lock"));
    EXPECT_EQ(first->state(), State::Held);
    // This second attempt is a temporary, gone at the end of the statement, so it cannot affect
    // the later ones.
    EXPECT_EQ(eng::files::FileLock(Path("game.lock")).state(), State::Busy);
    first.reset();
    EXPECT_EQ(eng::files::FileLock(Path("game.lock")).state(), State::Held);
    EXPECT_EQ(eng::files::FileLock(Path("no-such-folder/game.lock")).state(), State::Unavailable);
}

}  // namespace
