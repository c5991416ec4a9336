// The headless run with the bot: a Normal level played to its end, the same for the same seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Program.h"

namespace {

/// Runs the program as the command line would and returns its last line of output (the result).
std::string RunHeadless(const std::string& dataDir, const std::string& seed) {
    std::vector<std::string> args{"starvolley",
                                  "--headless",
                                  "--mode",
                                  "normal",
                                  "--episode",
                                  "1",
                                  "--level",
                                  "1",
                                  "--seed",
                                  seed,
                                  "--autoplay",
                                  "--max-sim-seconds",
                                  "900",
                                  "--data-dir",
                                  dataDir,
                                  "--resources",
                                  STARVOLLEY_SOURCE_RESOURCES};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    const int code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out.substr(out.find_last_of('\n') + 1);
}

TEST(AutoplayRun, BotPlaysALevelToItsEndTheSameWayForTheSameSeed) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvolley_autoplay_test";
    std::filesystem::remove_all(dir);
    const std::string first = RunHeadless((dir / "a").string(), "1");
    const std::string second = RunHeadless((dir / "b").string(), "1");
    std::filesystem::remove_all(dir);

    const nlohmann::json result = nlohmann::json::parse(first, nullptr, false);
    ASSERT_FALSE(result.is_discarded()) << first;
    EXPECT_EQ(result["result"], "complete") << first;
    EXPECT_EQ(result["levels"], 1);
    EXPECT_GT(result["turns"].get<int>(), 1);
    EXPECT_EQ(result["balls"], 4);
    EXPECT_EQ(first, second);
}

}  // namespace
