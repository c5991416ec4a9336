// One game writes a data folder: a run that may not write it (asked to, or another copy holds the
// folder) leaves the save and the preferences as they were and says so once; a second window stops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "data/PlayerSaveData.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = 0;
    std::string out;
    std::string err;
};

Outcome RunGame(std::vector<std::string> args) {
    args.insert(args.begin(), "starvolley");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    eng::logcapture::Clear();
    Outcome r;
    r.code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

/// A won first level on a folder, with or without more options.
std::vector<std::string> WinFirstLevel(const svtest::TempFolder& dir, std::vector<std::string> more) {
    std::vector<std::string> args{"--headless", "--seed",  "3",           "--autoplay",
                                  "--data-dir", dir.str(), "--resources", STARVOLLEY_SOURCE_RESOURCES,
                                  "--mode",     "normal",  "--episode",   "1",
                                  "--level",    "1"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

size_t WarningsContaining(const std::string& text) {
    size_t n = 0;
    for (const eng::LogEntry& e : eng::logcapture::Entries())
        if (e.level == eng::LogLevel::Warning && e.text.find(text) != std::string::npos) ++n;
    return n;
}

constexpr const char* kSave = R"({"highScoreEndless":7,"powerUpsRemaining":[{"type":2,"count":3}],)"
                              R"("episodesData":[],"episodesCompleted":0})";

TEST(DataFolderRun, AReadOnlyRunPlaysButWritesNothingAndSaysSoOnce) {
    struct Case {
        const char* name;
        bool holdLock;  // another copy holds the folder
        std::vector<std::string> options;
        const char* warning;
    };
    const Case cases[] = {
        {"asked for", false, {"--read-only"}, "read-only"},
        {"folder held", true, {}, "in use by another copy of the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        svtest::TempFolder dir;
        ASSERT_TRUE(eng::files::WriteAtomic((dir.path() / "save_data.json").string(), kSave));
        std::optional<eng::files::FileLock> other;
        if (c.holdLock) {
            other.emplace((dir.path() / "starvolley.lock").string());
            ASSERT_EQ(other->state(), eng::files::FileLock::State::Held);
        }
        const Outcome r = RunGame(WinFirstLevel(dir, c.options));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find(R"("result":"complete")"), std::string::npos) << r.out;
        EXPECT_EQ(WarningsContaining(c.warning), 1u) << r.err;
        EXPECT_EQ(eng::files::ReadText((dir.path() / "save_data.json").string()), std::string(kSave));
        EXPECT_FALSE(fs::exists(dir.path() / "prefs.json"));
    }
}

TEST(DataFolderRun, TheCopyHoldingTheFolderWritesAndGivesItBack) {
    svtest::TempFolder dir;
    // What a write killed half-way left; only the copy holding the folder may clear it.
    const fs::path left =
        dir.path() / (std::string("save_data.json") + eng::files::kTemporarySuffix + "1-1-1");
    ASSERT_TRUE(eng::files::WriteAtomic(left.string(), "{\"highScoreEndless\":"));
    const Outcome r = RunGame(WinFirstLevel(dir, {}));
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(WarningsContaining("another copy"), 0u);
    const auto text = eng::files::ReadText((dir.path() / "save_data.json").string());
    ASSERT_TRUE(text);
    EXPECT_EQ(sv::PlayerSaveData::FromJsonText(*text).episodesData.size(), 1u);
    // The run is over: the folder is free again.
    eng::files::FileLock after((dir.path() / "starvolley.lock").string());
    EXPECT_EQ(after.state(), eng::files::FileLock::State::Held);
}

// A read-only run leaves an unreadable save where it is: moving it aside is the writer's to do.
TEST(DataFolderRun, AReadOnlyRunLeavesAnUnreadableSaveInPlace) {
    svtest::TempFolder dir;
    ASSERT_TRUE(eng::files::WriteAtomic((dir.path() / "save_data.json").string(), "{\"cut short"));
    const Outcome r = RunGame(WinFirstLevel(dir, {"--read-only"}));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(WarningsContaining("Archivo de save ilegible"), 1u) << r.err;
    EXPECT_EQ(eng::files::ReadText((dir.path() / "save_data.json").string()), std::string("{\"cut short"));
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1u) << "nothing kept aside, no lock file made";
}

TEST(DataFolderRun, ASecondWindowSaysTheGameIsRunningAndStops) {
    svtest::TempFolder dir;
    const char* old = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = old ? old : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    eng::files::FileLock other((dir.path() / "starvolley.lock").string());
    ASSERT_EQ(other.state(), eng::files::FileLock::State::Held);
    const Outcome r = RunGame({"--data-dir", dir.str(), "--resources", STARVOLLEY_SOURCE_RESOURCES});
    if (old)
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("the game is already running"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(dir.path() / "save_data.json"));
}

// A Normal level the save has not unlocked, started from the command line, is played to its end but
// recorded nowhere (it would unlock what follows it), with one warning.
TEST(DataFolderRun, ALockedLevelFromTheCommandLineIsPlayedButNotRecorded) {
    svtest::TempFolder dir;
    std::vector<std::string> args = WinFirstLevel(dir, {});
    args[args.size() - 1] = "2";  // level 2 of a new save
    const Outcome r = RunGame(args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find(R"("result":"complete")"), std::string::npos) << r.out;
    EXPECT_EQ(WarningsContaining("episode 1 level 2 is not unlocked"), 1u) << r.err;
    const auto text = eng::files::ReadText((dir.path() / "save_data.json").string());
    ASSERT_TRUE(text);
    const sv::PlayerSaveData record = sv::PlayerSaveData::FromJsonText(*text);
    EXPECT_TRUE(record.episodesData.empty()) << *text;
    EXPECT_EQ(record.episodesCompleted, 0);
}

}  // namespace
