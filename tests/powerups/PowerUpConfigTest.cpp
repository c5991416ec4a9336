// The shipped power-up data and Endless reward table, and how a broken file is taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/LoadSaveManagerTempFolder.h"
#include "data/Localization.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "powerups/PowerUpClaimConfigSO.h"
#include "powerups/PowerUpDataConfigSO.h"

namespace {

using sv::PowerUpType;

// Checks the shipped power-up data and reward table as the game loads them, then how the same
// loaders treat damaged files. The constructor points the global resource root at the source
// tree's resources and clears the captured log, so each test reads real files and sees only its
// own messages. The destructor puts the old root back, which matters most after the test that
// moves the root to a temporary folder.
class PowerUpConfigTest : public ::testing::Test {
  protected:
    PowerUpConfigTest() : oldRoot(eng::Resources::Root()) {
        eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
        eng::logcapture::Clear();
    }
    ~PowerUpConfigTest() override { eng::Resources::SetRoot(oldRoot); }
    std::string oldRoot;
};

TEST_F(PowerUpConfigTest, EveryPowerUpIsPresentedWithTextsInTheLanguageFile) {
    const sv::PowerUpDataConfigSO config = sv::PowerUpDataConfigSO::Load();
    for (PowerUpType type : {PowerUpType::SuperBall, PowerUpType::RowDestroy, PowerUpType::ObstacleDestroy,
                             PowerUpType::AddBalls}) {
        SCOPED_TRACE(static_cast<int>(type));
        const sv::PowerUpData* data = config.GetPowerUpData(type);
        // Stops the test here on a missing entry, since the next lines dereference the pointer.
        ASSERT_TRUE(data);
        EXPECT_FALSE(sv::Localization::GetText(data->locKeyName).empty());
        EXPECT_FALSE(sv::Localization::GetText(data->locKeyDescription).empty());
    }
    EXPECT_FALSE(config.GetPowerUpData(PowerUpType::Unknown));
    EXPECT_FALSE(eng::logcapture::Contains("", eng::LogLevel::Warning));
}

TEST_F(PowerUpConfigTest, EndlessRewardTableLeavesRoomForNoReward) {
    const sv::PowerUpClaimConfigSO table = sv::PowerUpClaimConfigSO::Load();
    // An empty table would pass the loop and the sum check below with a total of 0.
    ASSERT_FALSE(table.powerUpsClaimsList.empty());
    float total = 0;
    for (const sv::PowerUpClaimData& entry : table.powerUpsClaimsList) {
        EXPECT_NE(entry.type, PowerUpType::Unknown);
        EXPECT_GT(entry.claimAdd, 0);
        total += entry.chance;
    }
    // Chances are shares of a hundred and what is left over means no reward: entries of 60 and 30
    // would leave 10.
    EXPECT_LE(total, 100);
}

TEST_F(PowerUpConfigTest, BrokenFilesWarnAndGiveEmptyTables) {
    svtest::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "config");
    // Valid JSON with a text where a number belongs, while the second file is cut off mid-array;
    // the two fail at different stages and give different warnings. Each temporary stream closes
    // at the end of its statement, so both files are complete before anything loads them.
    std::ofstream(folder.path() / "config" / "powerup_claims.json")
        << "{\"powerUpsClaimsList\": [{\"chance\": \"x\"}]}";
    std::ofstream(folder.path() / "config" / "powerups.json") << "[1, 2";
    eng::Resources::SetRoot(folder.str());
    EXPECT_TRUE(sv::PowerUpClaimConfigSO::Load().powerUpsClaimsList.empty());
    EXPECT_TRUE(sv::PowerUpDataConfigSO::Load().powerUpsClaimsList.empty());
    EXPECT_TRUE(eng::logcapture::Contains("config/powerup_claims cannot be read", eng::LogLevel::Warning));
    EXPECT_TRUE(eng::logcapture::Contains("config/powerups is not a JSON object", eng::LogLevel::Warning));
}

}  // namespace
