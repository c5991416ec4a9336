// The headless run with the bot: a Normal level played to its end, the same for the same seed; a
// Normal run of several levels goes on through the level complete screen; the bot's own choices,
// at every skill, leave the game's draws alone; the result line says what ended a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Program.h"

namespace {

// The default play list of the helper below: a call that gives only a folder and a seed plays this
// level. A list of the caller's own replaces it whole, so it has to name its mode again.
const std::vector<std::string> kFirstLevel{"--mode", "normal", "--episode", "1", "--level", "1"};

/// Runs the program as the command line would and returns its last line of output (the result).
std::string RunHeadless(const std::string& dataDir, const std::string& seed,
                        const std::vector<std::string>& play = kFirstLevel) {
    // These strings own the characters that argv will point at. Each caller passes its own data
    // folder, so a run starts without the save of another one.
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
    // The play options must be in before argv is built: growing the vector afterwards could move
    // the strings and leave the pointers dangling.
    args.insert(args.end(), play.begin(), play.end());
    std::vector<char*> argv;
    // argv gets no closing null entry, so its end is known only from the count passed along.
    for (std::string& a : args) argv.push_back(a.data());
    // GoogleTest allows one stdout capture at a time, so the capture covers just this one run and
    // is collected right after it.
    testing::internal::CaptureStdout();
    const int code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    // An ASSERT cannot be used in a function that returns a value. A bad exit code is recorded as
    // a failure and the output still goes back to the caller.
    EXPECT_EQ(code, 0);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // With the closing newlines gone, "a\nb" gives "b". A single line has no newline to find: npos
    // + 1 wraps to 0 and the whole text is returned.
    return out.substr(out.find_last_of('\n') + 1);
}

// Each run gets its own folder, because the second would otherwise start from the progress the
// first one saved.
TEST(AutoplayRun, BotPlaysALevelToItsEndTheSameWayForTheSameSeed) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvolley_autoplay_test";
    // Clears what an interrupted earlier run may have left, since an old save would change the
    // starting state.
    std::filesystem::remove_all(dir);
    const std::string first = RunHeadless((dir / "a").string(), "1");
    const std::string second = RunHeadless((dir / "b").string(), "1");
    std::filesystem::remove_all(dir);

    // With exceptions switched off, text that is not JSON gives a discarded value, so the test can
    // fail with the line itself in the message.
    const nlohmann::json result = nlohmann::json::parse(first, nullptr, false);
    ASSERT_FALSE(result.is_discarded()) << first;
    EXPECT_EQ(result["result"], "complete") << first;
    EXPECT_EQ(result["levels"], 1);
    EXPECT_GT(result["turns"].get<int>(), 1);
    EXPECT_EQ(result["balls"], 4);
    // The whole line is compared as text, so the result line may hold nothing that differs between
    // two equal runs, such as a folder path or the time of day.
    EXPECT_EQ(first, second);
}

TEST(AutoplayRun, NormalRunOfSeveralLevelsPressesNextAndStopsAtItsCount) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvolley_autoplay_levels";
    std::filesystem::remove_all(dir);
    const std::string line = RunHeadless(
        dir.string(), "3", {"--mode", "normal", "--episode", "1", "--level", "1", "--levels", "2"});
    std::filesystem::remove_all(dir);
    const nlohmann::json result = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(result.is_discarded()) << line;
    EXPECT_EQ(result["result"], "complete") << line;
    EXPECT_EQ(result["levels"], 2) << line;
    // One entry per level played: the second level must be drawn in the same run.
    EXPECT_EQ(result["drawn"].size(), 2u) << line;
}

// Six runs with seed 5, three skills each with and without power-ups. The first, strong with
// power-ups, is the reference for the other five.
TEST(AutoplayRun, EndlessDrawsTheSameLevelsWhoeverPlays) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvolley_autoplay_draws";
    std::filesystem::remove_all(dir);
    std::vector<nlohmann::json> runs;
    for (const char* skill : {"strong", "casual", "random"})
        for (const bool powerUps : {true, false}) {
            std::vector<std::string> play{"--mode", "endless", "--levels", "3", "--bot-skill", skill};
            if (!powerUps) play.push_back("--bot-no-powerups");
            // The folder is named by the number of runs finished so far, "0" to "5", so no two
            // runs share a save.
            const std::string line = RunHeadless((dir / std::to_string(runs.size())).string(), "5", play);
            runs.push_back(nlohmann::json::parse(line, nullptr, false));
            ASSERT_FALSE(runs.back().is_discarded()) << line;
        }
    std::filesystem::remove_all(dir);
    const auto& first = runs[0]["drawn"];
    ASSERT_EQ(first.size(), 3u);
    for (size_t run = 1; run < runs.size(); ++run) {
        const auto& drawn = runs[run]["drawn"];
        // A weaker player may lose before the third level, so only the levels both runs reached
        // are compared: 3 against 1 compares one. An empty list would pass without comparing
        // anything, hence this check.
        ASSERT_FALSE(drawn.empty()) << "run " << run;
        for (size_t i = 0; i < std::min(first.size(), drawn.size()); ++i)
            EXPECT_EQ(drawn[i], first[i]) << "run " << run << ", level " << i + 1;
    }
}

// Seed, level and the ban on power-ups are the same for the three runs, so a difference between
// their result lines comes from the skill.
TEST(AutoplayRun, TheSkillsAimDifferently) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvolley_autoplay_skills";
    std::filesystem::remove_all(dir);
    std::vector<std::string> lines;
    // A level of a few volleys: the first one falls to one good volley, the same for two players.
    for (const char* skill : {"strong", "casual", "random"}) {
        std::vector<std::string> play{"--mode", "normal", "--episode", "1", "--level", "4"};
        play.insert(play.end(), {"--bot-skill", skill, "--bot-no-powerups"});
        lines.push_back(RunHeadless((dir / skill).string(), "1", play));
        const nlohmann::json result = nlohmann::json::parse(lines.back(), nullptr, false);
        ASSERT_FALSE(result.is_discarded()) << lines.back();
        EXPECT_EQ(result["result"], "complete") << skill << ": " << lines.back();
    }
    std::filesystem::remove_all(dir);
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[0], lines[2]);
    EXPECT_NE(lines[1], lines[2]);
}

TEST(AutoplayRun, AGameOverNamesTheBlockThatReachedTheLine) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvolley_autoplay_lost";
    std::filesystem::remove_all(dir);
    // No level count is given, so the run goes on until the random player loses.
    const std::string line =
        RunHeadless(dir.string(), "3", {"--mode", "endless", "--bot-skill", "random", "--bot-no-powerups"});
    std::filesystem::remove_all(dir);
    const nlohmann::json r = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(r.is_discarded()) << line;
    ASSERT_EQ(r["result"], "gameover") << line;
    // The bot takes the one continue the game offers before the run ends.
    EXPECT_EQ(r["continues"], 1) << line;
    EXPECT_GE(r["emptyTurns"].get<int>(), 0);
    EXPECT_LE(r["emptyTurns"].get<int>(), r["turns"].get<int>());
    // Reading a missing key from a const JSON object is undefined in this library, so the key has
    // to be confirmed before lostTo is read.
    ASSERT_TRUE(r.contains("lostTo")) << line;
    const nlohmann::json& lost = r["lostTo"];
    // The run starts at stage 1 and each stage draws one level, so a loss on the third stage means
    // three draws, the last of them being the level lost.
    EXPECT_EQ(lost["stage"], r["drawn"].size()) << line;
    EXPECT_EQ(lost["level"], r["drawn"].back()) << line;
    // The block kinds a lost run may name. A new kind that can reach the line has to be added
    // here, or a loss to it fails the test.
    const std::vector<std::string> kinds{"Block",     "BlockRectangle", "BlockRectangle90", "BlockStart",
                                         "Triangle0", "Triangle90",     "Triangle180",      "Triangle270"};
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), lost["kind"].get<std::string>()), kinds.end()) << line;
    EXPECT_GT(lost["hitPoints"].get<int>(), 0) << line;
}

TEST(AutoplayRun, AWonLevelHasNoLostToAndCountsItsContinues) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvolley_autoplay_won";
    std::filesystem::remove_all(dir);
    const std::string line = RunHeadless(dir.string(), "2");
    std::filesystem::remove_all(dir);
    const nlohmann::json r = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(r.is_discarded()) << line;
    EXPECT_EQ(r["result"], "complete") << line;
    EXPECT_EQ(r["continues"], 0) << line;
    // On a win the key is absent altogether, not null, while continues is written even when it is
    // 0.
    EXPECT_FALSE(r.contains("lostTo")) << line;
}

}  // namespace
