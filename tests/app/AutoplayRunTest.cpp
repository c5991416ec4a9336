// The headless run with the bot: a Normal level played to its end, the same for the same seed; a
// Normal run of several levels goes on through the level complete screen; the bot's own choices
// leave the game's draws alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Program.h"

namespace {

// What RunHeadless plays when a test names nothing else.
const std::vector<std::string> kFirstLevel{"--mode", "normal", "--episode", "1", "--level", "1"};

/// Runs the program as the command line would and returns its last line of output (the result).
std::string RunHeadless(const std::string& dataDir, const std::string& seed,
                        const std::vector<std::string>& play = kFirstLevel) {
    // The options shared by the runs: a fixed seed, the bot, and a limit of 900 simulated seconds
    // that keeps a level the bot cannot finish from running on forever.
    std::vector<std::string> args{"starvolley",
                                  "--headless",
                                  "--seed",
                                  seed,
                                  "--autoplay",
                                  "--max-sim-seconds",
                                  "900",
                                  "--data-dir",
                                  dataDir,
                                  "--resources",
                                  STARVOLLEY_SOURCE_RESOURCES};
    args.insert(args.end(), play.begin(), play.end());
    // Filled only after the play options are in, because the pointers lead into the strings of
    // args; growing that vector later could move the strings and leave the pointers dangling.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    const int code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    // An EXPECT, because an ASSERT returns without a value and cannot be used in a function that
    // returns a string.
    EXPECT_EQ(code, 0);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // With the trailing newlines gone, the text after the last newline is the result. Output of a
    // single line has no newline left: the search gives npos, adding 1 wraps to 0, and the whole
    // text is returned.
    return out.substr(out.find_last_of('\n') + 1);
}

// Each run gets its own data folder, so the second cannot pick up what the first one saved and the
// seed is what they share.
TEST(AutoplayRun, BotPlaysALevelToItsEndTheSameWayForTheSameSeed) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvolley_autoplay_test";
    // Clears what an interrupted earlier run may have left, which would otherwise be loaded as a
    // save.
    std::filesystem::remove_all(dir);
    const std::string first = RunHeadless((dir / "a").string(), "1");
    const std::string second = RunHeadless((dir / "b").string(), "1");
    std::filesystem::remove_all(dir);

    // With exceptions turned off, bad JSON gives a discarded value, so the check below can print
    // the line that failed to parse.
    const nlohmann::json result = nlohmann::json::parse(first, nullptr, false);
    ASSERT_FALSE(result.is_discarded()) << first;
    EXPECT_EQ(result["result"], "complete") << first;
    EXPECT_EQ(result["levels"], 1);
    EXPECT_GT(result["turns"].get<int>(), 1);
    EXPECT_EQ(result["balls"], 4);
    // Compares the whole result lines, so a difference in any reported field fails, not only in
    // those checked above.
    EXPECT_EQ(first, second);
}

TEST(AutoplayRun, NormalRunOfSeveralLevelsPressesNextAndStopsAtItsCount) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvolley_autoplay_levels";
    std::filesystem::remove_all(dir);
    // Starts at level 1 with a count of 2, so the run has to get past one level complete screen
    // and then stop.
    const std::string line = RunHeadless(
        dir.string(), "3", {"--mode", "normal", "--episode", "1", "--level", "1", "--levels", "2"});
    // Removed before the checks, so a failing ASSERT leaves no folder behind.
    std::filesystem::remove_all(dir);
    const nlohmann::json result = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(result.is_discarded()) << line;
    EXPECT_EQ(result["result"], "complete") << line;
    EXPECT_EQ(result["levels"], 2) << line;
    // One drawn entry is expected for each of the two levels.
    EXPECT_EQ(result["drawn"].size(), 2u) << line;
}

// Plays endless mode twice with seed 5, the bot using power-ups in one run only. If its choices
// took numbers from the game's random draws, the two lists of levels would drift apart.
TEST(AutoplayRun, EndlessDrawsTheSameLevelsWithAndWithoutPowerUps) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvolley_autoplay_draws";
    std::filesystem::remove_all(dir);
    const std::vector<std::string> endless{"--mode", "endless", "--levels", "3"};
    std::vector<std::string> plain = endless;
    plain.push_back("--bot-no-powerups");
    std::vector<nlohmann::json> runs;
    for (const auto& play : {endless, plain}) {
        // The number of finished runs names the folder, 0 and then 1, so the runs share no save.
        const std::string line = RunHeadless((dir / std::to_string(runs.size())).string(), "5", play);
        runs.push_back(nlohmann::json::parse(line, nullptr, false));
        ASSERT_FALSE(runs.back().is_discarded()) << line;
    }
    std::filesystem::remove_all(dir);
    const auto& a = runs[0]["drawn"];
    const auto& b = runs[1]["drawn"];
    ASSERT_FALSE(a.empty());
    // The two runs may get through different numbers of levels, so only the common start is
    // compared: with 3 and 2 drawn, the first two.
    const size_t both = std::min(a.size(), b.size());
    for (size_t i = 0; i < both; ++i) EXPECT_EQ(a[i], b[i]) << "level " << i + 1;
}

}  // namespace
