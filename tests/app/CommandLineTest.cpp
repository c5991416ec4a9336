#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/TestDriver.h"
#include "engine/core/Files.h"
#include "engine/scene/World.h"

namespace {

sv::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "starvolley");
    return sv::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ParsesTheOptions) {
    auto r = Parse({"--headless", "--mode", "normal", "--episode", "3", "--level", "2", "--seed", "9",
                    "--autoplay", "--max-sim-seconds", "12.5"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.mode, "normal");
    EXPECT_EQ(r.options.episode, 3);
    EXPECT_EQ(r.options.level, 2);
    EXPECT_EQ(*r.options.seed, 9u);
    EXPECT_DOUBLE_EQ(r.options.maxSimSeconds, 12.5);
    EXPECT_EQ(Parse({"--mode", "endless", "--endless-level", "7"}).options.endlessLevel, 7);
    EXPECT_TRUE(r.options.botPowerUps);
    EXPECT_FALSE(Parse({"--autoplay", "--bot-no-powerups"}).options.botPowerUps);
    EXPECT_EQ(r.options.botSkill, "strong");
    EXPECT_EQ(r.options.endlessStage, 1);
    EXPECT_EQ(Parse({"--mode", "endless", "--endless-stage", "27"}).options.endlessStage, 27);
    for (const char* skill : {"strong", "casual", "random"})
        EXPECT_EQ(Parse({"--autoplay", "--bot-skill", skill}).options.botSkill, skill);
}

TEST(CommandLine, RejectsBadInput) {
    for (auto args : std::vector<std::vector<const char*>>{{"--bogus"},
                                                           {"--mode", "story"},
                                                           {"--episode"},
                                                           {"--episode", "x"},
                                                           {"--level", "0"},
                                                           {"--max-sim-seconds", "-1"},
                                                           {"--max-sim-seconds", "inf"},
                                                           {"--max-sim-seconds", "0x10"},
                                                           {"--frames", "3x"},
                                                           {"--bot-skill", "expert"},
                                                           {"--bot-skill"},
                                                           {"--endless-stage", "3"},
                                                           {"--mode", "endless", "--endless-stage", "0"},
                                                           {"--endless-level", "2"},
                                                           {"--mode", "endless", "--endless-level", "0"}}) {
        EXPECT_FALSE(Parse(args).error.empty()) << args[0];
    }
}

TEST(CommandLine, DataDirThatCannotBeAFolderIsRefused) {
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / ("sv_data_dir_option_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path file = work / "notes.txt";
    std::ofstream(file) << "mine";
    const fs::path script = work / "quit.txt";
    std::ofstream(script) << "quit\n";
    const fs::path oldCwd = fs::current_path();
    fs::current_path(work);

    for (const fs::path& named : {file, file / "inside"}) {
        std::vector<std::string> args{
            "starvolley", "--headless",    "--data-dir",  named.string(),
            "--script",   script.string(), "--resources", STARVOLLEY_SOURCE_RESOURCES};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        testing::internal::CaptureStderr();
        const int code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << named;
        EXPECT_NE(err.find("--data-dir"), std::string::npos) << err;
        EXPECT_NE(err.find("usage:"), std::string::npos) << err;
    }
    EXPECT_FALSE(fs::exists(work / "save_data.json"));
    EXPECT_FALSE(fs::exists(work / "prefs.json"));
    EXPECT_EQ(eng::files::ReadText(file.string()), "mine");
    fs::current_path(oldCwd);
    fs::remove_all(work);
}

TEST(TestDriver, MalformedLineNamesItsNumber) {
    struct Case {
        const char* script;
        const char* expected;
    } cases[] = {
        {"wait 1\nfly away\n", "line 2"},
        {"tap 1\n", "line 1"},
        {"wait x\n", "line 1"},
        {"# comment\n\npointer sideways 1 2\n", "line 3"},
        {"key f\n", "line 1"},
        {"wait-real -1\n", "line 1"},
    };
    for (const auto& c : cases) {
        sv::TestDriver driver;
        std::istringstream in(c.script);
        std::string error;
        EXPECT_FALSE(driver.Load(in, error)) << c.script;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    sv::TestDriver ok;
    std::istringstream in("wait 0.5\ndrag 0 -3 1 0 0.2\ndump scene\nquit\n");
    std::string error;
    EXPECT_TRUE(ok.Load(in, error)) << error;
}

// `wait` counts game seconds (twice as fast at time scale 2); `wait-real` counts real seconds,
// whatever the time scale, and goes on counting while the game is paused.
TEST(TestDriver, WaitCountsGameSecondsAndWaitRealCountsRealOnes) {
    struct Case {
        const char* script;
        float timeScale;
        bool paused;
        int frames;  // at 60 a second
    } cases[] = {
        {"wait 1\nquit\n", 2, false, 30},
        {"wait-real 1\nquit\n", 2, false, 60},
        {"wait-real 1\nquit\n", 1, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        eng::World world;
        world.clock().timeScale = c.timeScale;
        world.clock().paused = c.paused;
        sv::TestDriver driver;
        std::istringstream in(c.script);
        std::string error;
        ASSERT_TRUE(driver.Load(in, error)) << error;
        int frames = 0;
        for (; frames < 200; ++frames) {
            driver.BeforeFrame(world);
            if (driver.quitRequested()) break;
            world.Frame(1.0f / 60);
        }
        EXPECT_NEAR(frames, c.frames, 1);
    }
}

}  // namespace
