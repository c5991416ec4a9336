// Every input that once broke a reader, kept in fuzz/regressions/TARGET/, replayed through the same
// target as the fuzzer's (it must come back without a crash, a sanitizer report or an abort), and
// the seeds the fuzzers start from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FuzzTargets.h"
#include "data/Localization.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFuzzFolder = fs::path(STARVOLLEY_SOURCE_RESOURCES).parent_path() / "fuzz";

/// Runs every target over its files in `folder`/TARGET; returns how many inputs were run.
int Replay(const fs::path& folder) {
    int count = 0;
    for (const svfuzz::Target& t : svfuzz::Targets()) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder / t.name, ec)) {
            auto input = eng::files::ReadText(entry.path().string());
            EXPECT_TRUE(input) << entry.path();
            if (!input) continue;
            SCOPED_TRACE(entry.path().string());
            t.run(*input);
            ++count;
        }
    }
    return count;
}

class FuzzRegressions : public ::testing::Test {
  protected:
    void SetUp() override {
        root = eng::Resources::Root();
        language = eng::Application::systemLanguage();
        svfuzz::SetUp();
    }
    void TearDown() override {
        eng::Resources::SetRoot(root);
        eng::Application::SetSystemLanguage(language);
        eng::logcapture::SetEcho(true, true);
        sv::Localization::Reset();
    }
    std::string root;
    eng::SystemLanguage language{};
};

TEST_F(FuzzRegressions, KeptInputsReadWithoutACrash) {
    EXPECT_GT(Replay(kFuzzFolder / "regressions"), 0);
}

TEST_F(FuzzRegressions, HandMadeSeedsReadWithoutACrash) {
    EXPECT_GT(Replay(kFuzzFolder / "seeds"), 0);
}

}  // namespace
