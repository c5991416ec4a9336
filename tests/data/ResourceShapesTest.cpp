// Every configuration reader meets a value of the wrong shape with a warning naming the file and
// the field, and goes on with what is sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "LoadSaveManagerTempFolder.h"
#include "audio/SoundConfigSO.h"
#include "engine/core/Log.h"
#include "engine/services/Preferences.h"
#include "engine/services/Resources.h"
#include "obstacles/ItemContainerObstacleSO.h"
#include "obstacles/ObstaclesConfigSO.h"
#include "powerups/PowerUpClaimConfigSO.h"
#include "ui/FeedbackMessageConfigSO.h"
#include "ui/StarsTiersConfigSO.h"

namespace {

// One configuration file with a flaw in it, what its loader must still deliver and the warning it
// must log.
struct Case {
    // Bare name: "obstacles" is written as config/obstacles.json and loaded as config/obstacles.
    const char* file;
    const char* content;
    // Loads the file and tells whether the result is as expected. Being a callable, it runs only
    // after the file is written and the resource root points at it.
    std::function<bool()> loadsWhatIsSound;
    // A fragment of the message; some stop in the middle of a bracket.
    const char* warning;
};

TEST(ResourceShapes, WrongShapesAreWarnedAboutAndSkipped) {
    // A flawed list entry is dropped whole, and the warning gives its index in the file. In the
    // second row, entry 0 has a number too large and entry 1 holds a 1 where an object belongs, so
    // one of three entries is left and the warning looked for names index 1. In the last row 1e300
    // is a valid double but far above the float maximum of about 3.4e38, and sfxVolume must still
    // come out positive.
    const std::vector<Case> cases = {
        {"obstacles", R"({"obstaclesLevelsConfig":[1,{"lvlFrom":2,"lvlTo":3}]})",
         [] { return sv::ObstaclesConfigSO::Load("config/obstacles").obstaclesLevelsConfig.size() == 1; },
         "obstaclesLevelsConfig[0] de config/obstacles no se puede leer (expected an object"},
        {"obstacles",
         R"({"obstaclesLevelsConfig":[{"lvlFrom":1e30},{"poolObstaclesSelect":[1]},{"lvlFrom":2}]})",
         [] { return sv::ObstaclesConfigSO::Load("config/obstacles").obstaclesLevelsConfig.size() == 1; },
         "obstaclesLevelsConfig[1] de config/obstacles no se puede leer (poolObstaclesSelect[0]: expected an "
         "object"},
        {"containers", R"({"obstaclesLevelsConfig":[{"lvlTo":-1e30},{"lvlFrom":1,"chancesInstance":[2]}]})",
         [] { return sv::ItemContainerObstacleSO::Load("config/containers").obstaclesLevelsConfig.empty(); },
         "obstaclesLevelsConfig[0] de config/containers no se puede leer (lvlTo: -1e+30 is not a whole "
         "number"},
        {"star_tiers", R"({"tierLevelCollection":[{"tiers":[{"starsReq":1e30}]}]})",
         [] { return sv::StarsTiersConfigSO::Load("config/star_tiers").tierLevelCollection.empty(); },
         "tierLevelCollection[0].tiers[0].starsReq: 1e+30"},
        {"claims", R"({"powerUpsClaimsList":[{"type":1e30,"chance":50}]})",
         [] { return sv::PowerUpClaimConfigSO::Load("config/claims").powerUpsClaimsList.empty(); },
         "powerUpsClaimsList[0].type: 1e+30"},
        {"feedback",
         R"({"listFeedbackData":[{"idLocMessage":"a","comboCountAppear":1e30},)"
         R"({"idLocMessage":"b","comboCountAppear":3}]})",
         [] { return sv::FeedbackMessageConfigSO::Load("config/feedback").listFeedbackData.size() == 1; },
         "a message is left out of config/feedback (listFeedbackData[0]: comboCountAppear: 1e+30"},
        {"sounds", R"({"sfxVolume":1e300})",
         [] { return sv::SoundConfigSO::Load("config/sounds").sfxVolume > 0; },
         "sounds: config/sounds cannot be read (sfxVolume: 1e+300 is out of range)"},
    };
    const std::string previous = eng::Resources::Root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // A new folder for each row, so a loader cannot pick up a file written for an earlier one.
        svtest::TempFolder folder;
        std::filesystem::create_directories(folder.path() / "config");
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file. A named stream could still hold the text in its buffer when the loader
        // runs.
        std::ofstream(folder.path() / "config" / (std::string(c.file) + ".json")) << c.content;
        eng::Resources::SetRoot(folder.str());
        // Without this, a warning from an earlier row could satisfy the check.
        eng::logcapture::Clear();
        EXPECT_TRUE(c.loadsWhatIsSound());
        EXPECT_TRUE(eng::logcapture::Contains(c.warning, eng::LogLevel::Warning));
    }
    // EXPECT checks carry on after a failure, so the root is put back even when a row fails.
    eng::Resources::SetRoot(previous);
}

TEST(ResourceShapes, PreferencesOutOfRangeAreIgnored) {
    svtest::TempFolder folder;
    const std::string path = (folder.path() / "prefs.json").string();
    // Two of the numbers do not fit: 1e300 is beyond a float, and 5000000000 is beyond 2147483647,
    // the largest 32-bit int. Their keys are left out, while the sound ones beside them still
    // load.
    std::ofstream(path) << R"({"huge":1e300,"wide":5000000000,"sfx":1,"volume":0.5})";
    eng::logcapture::Clear();
    eng::Preferences::Instance().Open(path);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("huge"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("wide"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("sfx"), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_TRUE(eng::logcapture::Contains("ignoring key huge", eng::LogLevel::Warning));
    // The preferences are shared by the whole process, so the file is let go while its folder
    // still exists, and the keys are deleted to keep sfx and volume out of later tests.
    eng::Preferences::Instance().CloseFile();
    eng::PlayerPrefs::DeleteAll();
}

}  // namespace
