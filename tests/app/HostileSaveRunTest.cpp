// A save holding every field at an extreme or of the wrong type loads, a level plays with it, and
// the record written afterwards passes the save's checks without a warning.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Program.h"
#include "data/PlayerSaveData.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Goes once around the save: a damaged file is loaded by the real program, a level is played and
// saved, and the written file is read back on its own.
TEST(HostileSaveRun, EveryFieldAtAnExtremeLoadsPlaysAndSavesASoundRecord) {
    const fs::path dir =
        fs::temp_directory_path() / ("starvolley_hostile_save_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The fixture lies in the tests folder beside the resources, so its path is built from the
    // resources' parent.
    const fs::path source = fs::path(STARVOLLEY_SOURCE_RESOURCES).parent_path() / "tests" / "data" /
                            "fixtures" / "save" / "every_field_extreme.json";
    // Under this name in the data folder the program takes the copy for the player's own save.
    fs::copy_file(source, dir / "save_data.json");

    std::vector<std::string> args{"starvolley",
                                  "--headless",
                                  "--seed",
                                  "3",
                                  "--autoplay",
                                  "--max-sim-seconds",
                                  "900",
                                  "--data-dir",
                                  dir.string(),
                                  "--resources",
                                  STARVOLLEY_SOURCE_RESOURCES,
                                  "--mode",
                                  "normal",
                                  "--episode",
                                  "1",
                                  "--level",
                                  "1"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    // Emptied just before the run, so the warning looked for afterwards can only come from this
    // run.
    eng::logcapture::Clear();
    const int code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find(R"("result":"complete")"), std::string::npos) << out;
    // Shows that the damaged file was really read and its values noticed; a run that ignored the
    // save would also complete the level.
    EXPECT_TRUE(eng::logcapture::Contains("save_data.json: episodesCompleted", eng::LogLevel::Warning));

    // A missing file becomes empty text, which then fails the checks below instead of crashing the
    // test.
    const std::string written = eng::files::ReadText((dir / "save_data.json").string()).value_or("");
    // Emptied again, because the warnings from loading the fixture would otherwise be blamed on
    // the written record.
    eng::logcapture::Clear();
    const sv::PlayerSaveData record = sv::PlayerSaveData::FromJsonText(written);
    EXPECT_FALSE(eng::logcapture::Contains("save_data.json")) << written;
    // Reading and writing again must give the same text, so loading neither repaired nor dropped
    // anything.
    EXPECT_EQ(record.ToJsonText(), written) << "the record reads back as written";
    for (const sv::PowerUpStateData& entry : record.powerUpsRemaining) {
        EXPECT_GE(entry.count, 0);
        EXPECT_LE(entry.count, sv::PowerUpStateData::kMaxCount);
    }
    // The fixed numbers add up to 8 stars. Canis Minor's share is read from the record instead:
    // with 5 stars there, the total has to be 13.
    EXPECT_EQ(record.GetAllPlayerStars(),
              3 + 2 + 0 + 3 + record.GetEpisode(sv::TypeConstelation::CanisMinor)->GetAllStarsCount());
    fs::remove_all(dir);
}

}  // namespace
