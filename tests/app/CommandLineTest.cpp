/*
 * Checks how command lines become options or error texts, and how test scripts are loaded and
 * played. Parsing tests go through Parse and look at the error before the options, since a failed
 * parse reports by text. Script tests load from a stream, then call the driver before each frame
 * of a world until it asks to quit. A few tests run the whole program and read its exit code and
 * captured stderr. These share process-wide state, namely the working directory, the captured
 * streams and the log capture, so each must restore or clear what it uses.
 */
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
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

// Takes the list by value because the program name goes in front, where a real command line has
// it. Tests therefore write only the options themselves.
sv::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "starvolley");
    return sv::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ParsesTheOptions) {
    auto r = Parse({"--headless", "--mode", "normal", "--episode", "3", "--level", "2", "--seed", "9",
                    "--autoplay", "--max-sim-seconds", "12.5"});
    // Stops here on an error, because the options of a failed parse say nothing about the values
    // given.
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.mode, "normal");
    EXPECT_EQ(r.options.episode, 3);
    EXPECT_EQ(r.options.level, 2);
    EXPECT_EQ(*r.options.seed, 9u);
    EXPECT_DOUBLE_EQ(r.options.maxSimSeconds, 12.5);
    EXPECT_EQ(Parse({"--mode", "endless", "--endless-level", "7"}).options.endlessLevel, 7);
    // The first command line names no bot option and no stage, so the checks on r from here on are
    // of defaults: power-ups on, skill "strong", stage 1.
    EXPECT_TRUE(r.options.botPowerUps);
    EXPECT_FALSE(Parse({"--autoplay", "--bot-no-powerups"}).options.botPowerUps);
    EXPECT_EQ(r.options.botSkill, "strong");
    EXPECT_EQ(r.options.endlessStage, 1);
    EXPECT_EQ(Parse({"--mode", "endless", "--endless-stage", "27"}).options.endlessStage, 27);
    for (const char* skill : {"strong", "casual", "random"})
        EXPECT_EQ(Parse({"--autoplay", "--bot-skill", skill}).options.botSkill, skill);
    // The window size is two whole numbers around an "x"; the safe area is four numbers split by
    // commas, and 34.5 shows that these keep their fraction.
    const sv::Options phone = Parse({"--window-size", "390x844", "--safe-area", "47,0,34.5,0"}).options;
    EXPECT_EQ(phone.windowWidth, 390);
    EXPECT_EQ(phone.windowHeight, 844);
    EXPECT_DOUBLE_EQ(phone.safeArea[0], 47);
    EXPECT_DOUBLE_EQ(phone.safeArea[2], 34.5);
}

// The installed game's --help is the player's; the bot's, calibration's and tests' options are
// under --help-all, after the player's. Every option in either text is one the game takes.
TEST(CommandLine, HelpIsThePlayersAndHelpAllAddsTheRest) {
    const std::string help = sv::Usage(), all = sv::UsageAll();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(all.rfind(help, 0), 0u) << "the player's options come first";
    // The two spaces before and the one after make the match exact: without them "--level" would
    // also be found inside "--levels" or "--endless-level".
    for (const char* player :
         {"--mode", "--episode", "--level", "--lang", "--data-dir", "--version", "--help-all"})
        EXPECT_NE(help.find(std::string("  ") + player + " "), std::string::npos) << player;
    for (const char* rest :
         {"--headless", "--seed", "--debug", "--autoplay", "--bot-no-powerups", "--levels", "--endless-level",
          "--max-sim-seconds", "--script", "--screenshot", "--frames", "--validate-levels"}) {
        // Each of these must be missing from the player's text and present in the full one, so an
        // option moved between the texts has to move between these lists too.
        EXPECT_EQ(help.find(std::string("  ") + rest + " "), std::string::npos) << rest;
        EXPECT_NE(all.find(std::string("  ") + rest + " "), std::string::npos) << rest;
    }
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        // Headings and continued descriptions do not begin with two spaces and dashes, so they are
        // passed over.
        if (line.rfind("  --", 0) != 0) continue;
        // Cuts out the option's name: in "  --mode X" the next space is at 8, which leaves 6
        // characters from position 2. With no space after the name, the length is huge and substr
        // takes the rest of the line.
        const std::string option = line.substr(2, line.find(' ', 2) - 2);
        // The option is parsed alone, without its value or the mode it may need, so other errors
        // are expected here. Only "unknown option" means that the help lists something the parser
        // does not take.
        EXPECT_EQ(Parse({option.c_str()}).error.find("unknown option"), std::string::npos) << option;
    }
    EXPECT_TRUE(Parse({"--help-all"}).options.helpAll);
}

// A player in a window gets no result line at the end; a run without a window, or one the bot or a
// script plays, prints it for whoever reads it.
TEST(CommandLine, OnlyRunsReadByAProgramPrintTheResultLine) {
    // Whether there is a window is passed apart from the options, so the same options can be tried
    // both ways.
    struct Case {
        std::vector<const char*> args;
        bool windowed, prints;
    };
    // With a window, only the bot or a script makes the line appear; choosing a mode does not.
    // Without a window it is printed with or without the bot.
    for (const Case& c :
         {Case{{}, true, false}, Case{{"--mode", "endless"}, true, false}, Case{{"--autoplay"}, true, true},
          Case{{"--script", "-"}, true, true}, Case{{"--headless"}, false, true},
          Case{{"--headless", "--autoplay"}, false, true}}) {
        const sv::ParseResult r = Parse(c.args);
        ASSERT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(sv::PrintsResultLine(r.options, c.windowed), c.prints) << c.args.size() << c.windowed;
    }
}

// Covers unknown options, missing values, malformed or out-of-range numbers, and options that do
// not fit the mode. Only the presence of an error is checked, not its wording.
TEST(CommandLine, RejectsBadInput) {
    // Number parsing has to be stricter than the C library's strtod, which would accept "inf" and
    // "0x10" and stop quietly at the "x" of "3x". Some entries are wrong only in their company:
    // "--episode 2" needs the normal mode named, and "--endless-stage 3" the endless one.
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
                                                           {"--window-size", "390"},
                                                           {"--window-size", "390x"},
                                                           {"--window-size", "0x844"},
                                                           {"--window-size", "390x844x2"},
                                                           {"--safe-area", "1,2,3"},
                                                           {"--safe-area", "1,2,3,4,5"},
                                                           {"--safe-area", "1,-2,3,4"},
                                                           {"--safe-area", "1,2,,4"},
                                                           {"--endless-stage", "3"},
                                                           {"--mode", "endless", "--endless-stage", "0"},
                                                           {"--endless-level", "2"},
                                                           {"--episode", "2"},
                                                           {"--level", "3"},
                                                           {"--mode", "endless", "--episode", "1"},
                                                           {"--mode", "endless", "--level", "2"},
                                                           {"--mode", "endless", "--endless-level", "0"}}) {
        EXPECT_FALSE(Parse(args).error.empty()) << args[0];
    }
}

TEST(CommandLine, DataDirThatCannotBeAFolderIsRefused) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folder.
    const fs::path work = fs::temp_directory_path() / ("sv_data_dir_option_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path file = work / "notes.txt";
    std::ofstream(file) << "mine";
    // Should the data folder be accepted after all, this script ends the run at once, so the test
    // fails instead of playing on.
    const fs::path script = work / "quit.txt";
    std::ofstream(script) << "quit\n";
    const fs::path oldCwd = fs::current_path();
    // From here a save written to a relative path would land in the work folder, where the checks
    // below look for it. The checks in this test are EXPECTs for that reason: an ASSERT would
    // return early and leave the whole process in this directory.
    fs::current_path(work);

    // Neither path can become a folder: the first is a file already, the second would lie inside
    // that file.
    for (const fs::path& named : {file, file / "inside"}) {
        std::vector<std::string> args{
            "starvolley", "--headless",    "--data-dir",  named.string(),
            "--script",   script.string(), "--resources", STARVOLLEY_SOURCE_RESOURCES};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        testing::internal::CaptureStderr();
        const int code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
        const std::string err = testing::internal::GetCapturedStderr();
        // The refusal is reported like a mistake on the command line: exit code 2, the option's
        // name and the usage text.
        EXPECT_EQ(code, 2) << named;
        EXPECT_NE(err.find("--data-dir"), std::string::npos) << err;
        EXPECT_NE(err.find("usage:"), std::string::npos) << err;
    }
    EXPECT_FALSE(fs::exists(work / "save_data.json"));
    EXPECT_FALSE(fs::exists(work / "prefs.json"));
    // The file named as the folder must come through with its contents unchanged.
    EXPECT_EQ(eng::files::ReadText(file.string()), "mine");
    // Goes back before the work folder is deleted, so the process never stands in a removed
    // directory.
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
    // A well-formed script must load, so that the refusals above cannot come from a loader that
    // rejects everything.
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
        // At scale 2 a frame is worth 2/60 of a game second, so "wait 1" ends after 30 frames,
        // while "wait-real 1" takes 60 at either scale.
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
        // The driver acts before the frame, so the count at the break is the number of frames the
        // world has run. The limit of 200 ends a wait that never finishes, and the comparison then
        // fails.
        for (; frames < 200; ++frames) {
            driver.BeforeFrame(world);
            if (driver.quitRequested()) break;
            world.Frame(1.0f / 60);
        }
        // One frame of tolerance, because 1/60 has no exact float value and sixty of them may add
        // up to slightly less than 1.
        EXPECT_NEAR(frames, c.frames, 1);
    }
}

// A script that is no script is refused before the run starts: a folder, a device that never ends
// a line, a line longer than any command.
TEST(TestDriver, WhatIsNoScriptIsRefused) {
    struct Case {
        std::string source;
        const char* why;
    };
    // Each error has to give the reason and also repeat the source, so that the user can tell
    // which path was meant.
    const Case cases[] = {
        {std::filesystem::temp_directory_path().string(), "folder"},
        {"/dev/zero", "line 1 is longer than"},
        {"/no/such/script.txt", "No such file"},
    };
    for (const Case& c : cases) {
        std::string text, error;
        EXPECT_FALSE(sv::TestDriver::ReadScript(c.source, text, error)) << c.source;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_NE(error.find(c.source), std::string::npos) << error;
    }
    sv::TestDriver driver;
    // Load keeps a length limit of its own, apart from ReadScript: the 5000 characters sit on the
    // second line, and that is the line the error must name.
    std::istringstream longLine("wait 1\npress " + std::string(5000, 'x') + "\n");
    std::string error;
    EXPECT_FALSE(driver.Load(longLine, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;

    // The same refusal through the whole program: a script that cannot be read ends it with code
    // 2, like a bad option.
    std::vector<std::string> args{"starvolley", "--headless", "--script",
                                  std::filesystem::temp_directory_path().string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    EXPECT_EQ(sv::RunProgram(static_cast<int>(argv.size()), argv.data()), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("it is a folder"), std::string::npos);
}

// wait-until-ready counts real seconds: paused, the game never becomes ready, and the wait gives
// up after its limit with a warning instead of holding the script for ever.
TEST(TestDriver, WaitUntilReadyGivesUpInRealTimeWhilePaused) {
    eng::World world;
    world.clock().paused = true;
    sv::TestDriver driver;
    // The probe never reports ready, so only the time limit can end the wait.
    driver.SetReadyProbe([] { return false; });
    std::istringstream in("wait-until-ready\nquit\n");
    std::string error;
    ASSERT_TRUE(driver.Load(in, error)) << error;
    // Drops earlier entries, so that a warning left by another test cannot satisfy the check at
    // the end.
    eng::logcapture::Clear();
    int frames = 0;
    // The cap of 24000 frames lies above the 18000 expected, so a wait that never gives up still
    // ends the loop and fails the count. Reaching quit also shows that the script goes on after
    // the wait has given up.
    for (; frames < 60 * 400; ++frames) {
        driver.BeforeFrame(world);
        if (driver.quitRequested()) break;
        world.Frame(1.0f / 60);
    }
    EXPECT_NEAR(frames, 60 * 300, 2) << "300 real seconds at 60 frames a second";
    EXPECT_TRUE(
        eng::logcapture::Contains("wait-until-ready: the game never became ready", eng::LogLevel::Warning));
}

}  // namespace
