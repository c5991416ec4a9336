// Every run of the program ends: a level that does not exist is refused with the usage, a run with
// nothing it can play ends with an error result, the test driver's waits are finite and every
// headless run has a limit of game time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/RunSetup.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "engine/services/Resources.h"

namespace {

struct Outcome {
    int code = 0;
    std::string result;  ///< the last line of stdout
    std::string errors;  ///< everything on stderr
};

class RunEndsTest : public ::testing::Test {
  protected:
    ~RunEndsTest() override { eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES); }

    /// Runs the program headless on a fresh data folder with these arguments.
    Outcome Run(std::vector<std::string> args, const std::string& resources = STARVOLLEY_SOURCE_RESOURCES) {
        args.insert(args.begin(), {"starvolley", "--headless", "--seed", "3", "--data-dir",
                                   (data.path() / "data").string(), "--resources", resources});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Outcome out;
        out.code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
        std::string text = testing::internal::GetCapturedStdout();
        out.errors = testing::internal::GetCapturedStderr();
        while (!text.empty() && text.back() == '\n') text.pop_back();
        out.result = text.substr(text.find_last_of('\n') + 1);
        return out;
    }
    static std::string ResultOf(const Outcome& out) {
        const nlohmann::json j = nlohmann::json::parse(out.result, nullptr, false);
        return j.is_object() && j.contains("result") ? j["result"].get<std::string>() : "(no result line)";
    }
    std::string Script(const std::string& name, const std::string& text) const {
        const std::string path = (data.path() / name).string();
        std::ofstream(path) << text;
        return path;
    }
    /// The shipped resources with every block record of the first Normal level and of every
    /// Endless level broken (a position that is not a number).
    std::string ResourcesWithoutPlayableLevels() const {
        namespace fs = std::filesystem;
        const fs::path root = data.path() / "resources";
        fs::copy(STARVOLLEY_SOURCE_RESOURCES, root, fs::copy_options::recursive);
        auto rewrite = [](const fs::path& file, auto&& change) {
            nlohmann::json j;
            std::ifstream(file) >> j;
            change(j);
            std::ofstream(file) << j.dump();
        };
        auto breakRecords = [](nlohmann::json& level) {
            for (auto& block : level["blockData"]) block["posX"] = "x";
        };
        rewrite(root / "levels/NormalModeEpisodes.json", [&](nlohmann::json& j) {
            breakRecords(j["episodesData"][0]["levelsData"][0]["stateLevel"]);
        });
        rewrite(root / "levels/statesLevels.json", [&](nlohmann::json& j) {
            for (auto& level : j["nivelData"]) breakRecords(level);
        });
        return root.string();
    }

    svtest::TempFolder data;
};

TEST_F(RunEndsTest, ALevelThatDoesNotExistIsRefusedWithTheUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* why;
    };
    for (const Case& c : {Case{{"--mode", "normal", "--episode", "99"}, "no episode 99"},
                          Case{{"--mode", "normal", "--episode", "1", "--level", "99"}, "no level 99"}}) {
        const Outcome out = Run(c.args);
        EXPECT_EQ(out.code, 2) << c.why;
        EXPECT_NE(out.errors.find(c.why), std::string::npos) << out.errors;
        EXPECT_NE(out.errors.find("usage: starvolley"), std::string::npos);
        EXPECT_EQ(ResultOf(out), "(no result line)");
    }
}

TEST_F(RunEndsTest, ARunWithNothingItCanPlayEndsWithAnError) {
    const std::string resources = ResourcesWithoutPlayableLevels();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--mode", "normal", "--episode", "1", "--level", "1"},
          std::vector<std::string>{"--mode", "endless", "--autoplay"}}) {
        const Outcome out = Run(args, resources);
        EXPECT_EQ(ResultOf(out), "error") << args[1] << ": " << out.result;
        EXPECT_EQ(out.code, 1) << args[1];
    }
}

TEST_F(RunEndsTest, AWaitThatIsNotAFiniteNumberStopsTheScriptBeforeItRuns) {
    struct Case {
        const char* script;
        const char* expected;
    } cases[] = {{"wait inf\n", "line 1: 'inf'"},
                 {"dump scene\nwait 0x10\n", "line 2: '0x10'"},
                 {"wait nan\n", "line 1: 'nan'"}};
    for (const Case& c : cases) {
        const Outcome out = Run({"--script", Script("script.txt", c.script)});
        EXPECT_EQ(out.code, 2) << c.script;
        EXPECT_NE(out.errors.find(c.expected), std::string::npos) << out.errors;
        EXPECT_EQ(ResultOf(out), "(no result line)");
    }
}

// A headless run that nothing ends (the main menu, nobody driving it; a paused game) stops at its
// limit of game time; the limit is the default unless --max-sim-seconds gives one, and a window has
// none.
TEST_F(RunEndsTest, EveryHeadlessRunEndsAtItsGameTimeLimit) {
    const Outcome out = Run({"--max-sim-seconds", "1.5"});
    EXPECT_EQ(ResultOf(out), "timeout") << out.result;
    EXPECT_EQ(out.code, 0);
    EXPECT_NEAR(nlohmann::json::parse(out.result)["simSeconds"].get<double>(), 1.5, 0.02);
    // Paused, game time stands still: the frames' time ends the run.
    const Outcome paused = Run({"--mode", "normal", "--max-sim-seconds", "1.5", "--script",
                                Script("paused.txt", "pause\nwait-real 100\n")});
    EXPECT_EQ(ResultOf(paused), "timeout") << paused.result;

    struct Case {
        std::vector<const char*> args;
        double limit;
    };
    for (const Case& c : {Case{{"--headless"}, sv::kDefaultMaxSimSeconds},
                          Case{{"--headless", "--mode", "endless", "--autoplay"}, sv::kDefaultMaxSimSeconds},
                          Case{{"--headless", "--max-sim-seconds", "20000"}, 20000},
                          Case{{"--max-sim-seconds", "7"}, 7}, Case{{}, 0}}) {
        std::vector<const char*> argv{"starvolley"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const sv::ParseResult parsed = sv::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_DOUBLE_EQ(sv::GameTimeLimit(parsed.options), c.limit) << c.args.size();
    }
}

}  // namespace
