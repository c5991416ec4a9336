// The inventory: counts from and into the save record, the buttons by the phases of a level, the
// panel swap, and presses that spend a use only when the effect can act.
#include "PowerUpFixture.h"
#include "core/Events.h"
#include "engine/core/Files.h"
#include "launcher/Ball.h"
#include "powerups/ExplosiveBallPU.h"

namespace powerup_test {
namespace {

using sv::PowerUpType;

// Entries go in exactly as given, unchecked, so a test can store kinds and counts that the game's
// own load checks would alter. All other fields of the save keep their defaults.
sv::PlayerSaveData SaveWith(std::vector<sv::PowerUpStateData> counts) {
    sv::PlayerSaveData save;
    save.powerUpsRemaining = std::move(counts);
    return save;
}

TEST_F(PowerUpTest, NormalModeStartsFromTheSavedCountsAndRecordsEveryChangeAtOnce) {
    const std::vector<sv::PowerUpStateData> stored{{PowerUpType::RowDestroy, 3},
                                                   {PowerUpType::SuperBall, 0},
                                                   {PowerUpType::Unknown, 5},
                                                   {PowerUpType::AddBalls, -2}};
    // The save has to be on disk before Build, because the save manager reads it when the scene
    // starts.
    WriteSave(SaveWith(stored));
    Build(TwoRows());
    // One frame without StartLevel: the counts are loaded, but the first rows do not stand yet,
    // which the check that the button is still off relies on.
    Frames(1);
    // The comparison covers order and size too: four stored entries become three, in their stored
    // order, with -2 raised to 0.
    const std::vector<sv::PowerUpStateData> checked{
        {PowerUpType::RowDestroy, 3}, {PowerUpType::SuperBall, 0}, {PowerUpType::AddBalls, 0}};
    EXPECT_EQ(save->CurrentPlayerData().powerUpsRemaining, checked)
        << "the save's checks drop the unknown kind and raise the negative count; loading writes nothing "
           "back";
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x3");
    EXPECT_EQ(Counter(PowerUpType::SuperBall), "x0");
    EXPECT_EQ(Counter(PowerUpType::AddBalls), "x0") << "a negative saved count is skipped";
    EXPECT_FALSE(Clickable(PowerUpType::RowDestroy)) << "off until the level's first rows stand";

    StartLevel();
    ASSERT_TRUE(Clickable(PowerUpType::RowDestroy));
    EXPECT_FALSE(Clickable(PowerUpType::SuperBall)) << "no uses left";
    ASSERT_TRUE(PowerUp(PowerUpType::RowDestroy)->BtnActive()->Press());
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x2");
    // The panel's count and the save record are separate values, so both are checked after the
    // spend: 3 - 1 = 2 in each.
    EXPECT_EQ(SavedCount(PowerUpType::RowDestroy), 2);

    // AddBalls already has an entry, raised to 0 at load, so 0 + 2 = 2. SavedCount also fails if
    // it meets a second entry of the same type.
    inventory->IncrementPowerUpsValue(PowerUpType::AddBalls, 2);
    EXPECT_EQ(SavedCount(PowerUpType::AddBalls), 2) << "the entry of the type is replaced, not added";
    inventory->IncrementPowerUpsValue(PowerUpType::ObstacleDestroy, 1);
    EXPECT_EQ(SavedCount(PowerUpType::SuperBall), 0) << "other entries stay as they were";
}

// A spend reaches the file at once (a kill right after it cannot give the use back), and changes the
// record by the one use spent: uses another copy of the game recorded meanwhile stay.
TEST_F(PowerUpTest, ASpendIsOnDiskAtOnceAndChangesTheRecordByWhatWasSpent) {
    WriteSave(SaveWith({{PowerUpType::RowDestroy, 3}}));
    Build(TwoRows());
    StartLevel();
    // Changes a copy of the record and puts it back without telling the inventory: the record now
    // says 3 + 2 = 5 while the panel still shows 3. The press must take one from each, giving 2
    // and 4. Writing the panel's count over the record would leave 2 and lose the two earned uses.
    sv::PlayerSaveData reloaded = save->CurrentPlayerData();
    reloaded.AddPowerUps(PowerUpType::RowDestroy, 2);  // earned in another window, read on resume
    save->SetCurrentPlayerData(reloaded);
    ASSERT_TRUE(PowerUp(PowerUpType::RowDestroy)->BtnActive()->Press());
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x2");
    EXPECT_EQ(SavedCount(PowerUpType::RowDestroy), 4);
    // No frame runs between the press and this read, so the write must have happened within the
    // press itself.
    const auto text = eng::files::ReadText(save->PathSaveData());
    ASSERT_TRUE(text);
    EXPECT_EQ(sv::PlayerSaveData::FromJsonText(*text).PowerUpCount(PowerUpType::RowDestroy), 4);

    inventory->IncrementPowerUpsValue(PowerUpType::AddBalls, 2);
    EXPECT_EQ(sv::PlayerSaveData::FromJsonText(*eng::files::ReadText(save->PathSaveData()))
                  .PowerUpCount(PowerUpType::AddBalls),
              2);
}

// The save manager still reads the file in Endless, so the record holds 3 throughout, while the
// inventory starts from 0 and counts only what this run gives it.
TEST_F(PowerUpTest, EndlessModeNeitherLoadsNorRecordsCounts) {
    WriteSave(SaveWith({{PowerUpType::RowDestroy, 3}}));
    Build(TwoRows(), sv::GameMode::Endless);
    Frames(1);
    for (PowerUpType type : {PowerUpType::SuperBall, PowerUpType::RowDestroy, PowerUpType::AddBalls})
        EXPECT_EQ(Counter(type), "x0");
    inventory->IncrementPowerUpsValue(PowerUpType::RowDestroy, 2);
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x2");
    EXPECT_EQ(SavedCount(PowerUpType::RowDestroy), 3);
}

// No save is written here, so the 99 comes from debug mode alone.
TEST_F(PowerUpTest, DebugModeGivesEveryPowerUp99Uses) {
    Build(TwoRows(), sv::GameMode::Normal, /*debug=*/true);
    Frames(1);
    for (PowerUpType type : {PowerUpType::SuperBall, PowerUpType::RowDestroy, PowerUpType::AddBalls})
        EXPECT_EQ(Counter(type), "x99");
}

// Debug mode's free uses are spent and topped up without touching the save; only what the player
// earns for good (a level's reward, a star tier mark) reaches it.
TEST_F(PowerUpTest, DebugModeUsesNeverReachTheSave) {
    WriteSave(SaveWith({{PowerUpType::RowDestroy, 3}}));
    Build(TwoRows(), sv::GameMode::Normal, /*debug=*/true);
    StartLevel();
    // 99 free uses + 3 saved = 102.
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x102") << "the saved uses on top of the free ones";
    ASSERT_TRUE(PowerUp(PowerUpType::RowDestroy)->BtnActive()->Press());
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x101");
    inventory->IncrementPowerUpsValue(PowerUpType::AddBalls, 2);  // a container's gift
    EXPECT_EQ(SavedCount(PowerUpType::RowDestroy), 3);
    // -1 means no entry at all: the gift must not even create one for a type the save never held.
    EXPECT_EQ(SavedCount(PowerUpType::AddBalls), -1);

    // Unlike IncrementPowerUpsValue, a credit reaches the record in debug mode too, and by the
    // credited amount only: the panel goes from 101 to 102, the record from 3 to 4.
    inventory->CreditPowerUps(PowerUpType::RowDestroy, 1);
    inventory->CreditPowerUps(PowerUpType::SuperBall, 2);
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x102");
    EXPECT_EQ(SavedCount(PowerUpType::RowDestroy), 4);
    EXPECT_EQ(SavedCount(PowerUpType::SuperBall), 2);
    // Quitting must not let the free uses slip into the file either: it holds 4 and 2, not the
    // panel's totals, and has no entry for AddBalls.
    f.world.SendApplicationQuit();
    const auto text = eng::files::ReadText(save->PathSaveData());
    ASSERT_TRUE(text);
    EXPECT_EQ(sv::PlayerSaveData::FromJsonText(*text).powerUpsRemaining,
              (std::vector<sv::PowerUpStateData>{{PowerUpType::RowDestroy, 4}, {PowerUpType::SuperBall, 2}}));
}

TEST_F(PowerUpTest, CreditedUsesAreRecordedOnceInNormalModeAndNotAtAllInEndless) {
    WriteSave(SaveWith({{PowerUpType::RowDestroy, 3}}));
    Build(TwoRows());
    StartLevel();
    // The credit raises the panel and the record by 2 each, 3 + 2 = 5; recording it twice would
    // leave 7 in the save.
    inventory->CreditPowerUps(PowerUpType::RowDestroy, 2);
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x5");
    EXPECT_EQ(SavedCount(PowerUpType::RowDestroy), 5);
    inventory->CreditPowerUps(PowerUpType::Unknown, 4);
    inventory->CreditPowerUps(PowerUpType::AddBalls, 0);
    EXPECT_EQ(save->CurrentPlayerData().powerUpsRemaining.size(), 1u) << "nothing to credit";

    // The data folder belongs to the fixture and outlives the scene, so the second Build reads the
    // file the first scene wrote. The fixture's pointers into the old scene are set again only in
    // Build, so nothing may use them in between.
    f.world.Clear();
    Build(TwoRows(), sv::GameMode::Endless);
    StartLevel();
    inventory->CreditPowerUps(PowerUpType::RowDestroy, 2);
    // Endless starts from 0 despite the 5 in the save, so the panel shows 2, not 7.
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x2");
    EXPECT_EQ(SavedCount(PowerUpType::RowDestroy), 5)
        << "the Normal credit reached the file, Endless adds none";
}

TEST_F(PowerUpTest, ButtonsSleepFromACompletedLevelUntilTheNextRowsStand) {
    Build(TwoRows());
    StartLevel();
    // Without a use left the button would be off in every phase, and the checks below would prove
    // nothing about the level's end.
    inventory->IncrementPowerUpsValue(PowerUpType::RowDestroy, 1);
    ASSERT_TRUE(Clickable(PowerUpType::RowDestroy));
    sv::Events::OnCompleteLevel.Invoke();
    EXPECT_FALSE(Clickable(PowerUpType::RowDestroy));
    EXPECT_FALSE(PowerUp(PowerUpType::RowDestroy)->BtnActive()->Press());
    // Signals directly that the rows stand, so no second level has to be built.
    f.board->EndInitialRows();
    EXPECT_TRUE(Clickable(PowerUpType::RowDestroy));
}

TEST_F(PowerUpTest, VolleyShowsTheInFlightPanelInsteadOfThePowerUps) {
    Build(TwoRows());
    StartLevel();
    ASSERT_TRUE(inventory->panelReturnBalls);
    EXPECT_TRUE(inventory->panelPowerUps->enabled());
    EXPECT_FALSE(inventory->panelReturnBalls->enabled());
    // True selects the in-flight panel; calling it directly avoids launching a real volley.
    inventory->ShowPanel(true);
    EXPECT_FALSE(inventory->panelPowerUps->enabled());
    EXPECT_TRUE(inventory->panelReturnBalls->enabled());
    // The launcher's gathering hands the panel back.
    launcher->ResetLaunch(0.1f, nullptr);
    // The gathering takes several frames, so the panels are checked only once the launcher is
    // ready again.
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));
    EXPECT_TRUE(inventory->panelPowerUps->enabled());
    EXPECT_FALSE(inventory->panelReturnBalls->enabled());
}

// Each case: a press that cannot act spends nothing and changes nothing.
TEST_F(PowerUpTest, PressThatCannotActSpendsNothing) {
    // The first row gone, the next one still far above the start line: no row to destroy now.
    Build({svtest::Record("15A", 0, 0), svtest::Record("5A", 0, 6)});
    StartLevel();
    f.BlockAt("15A")->DestroyBlock();
    Frames(1);
    // The block in 5A still exists but does not count as live so far up, so the row destroyer has
    // no target although the level is not over.
    ASSERT_EQ(f.LiveBlockCount(), 0);
    inventory->IncrementPowerUpsValue(PowerUpType::RowDestroy, 1);
    // The result of Press is left unchecked: the button may accept the click, and what matters is
    // that no use is spent.
    PowerUp(PowerUpType::RowDestroy)->BtnActive()->Press();
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x1") << "no row with a live block";

    inventory->IncrementPowerUpsValue(PowerUpType::AddBalls, 1);
    launcher->ResetLaunch(0.3f, nullptr);  // the balls slide home: not between volleys yet
    // Holds only because no frame has run since ResetLaunch; the press below must come before any
    // frame as well.
    ASSERT_FALSE(launcher->IsReadyToLaunch());
    PowerUp(PowerUpType::AddBalls)->BtnActive()->Press();
    EXPECT_EQ(Counter(PowerUpType::AddBalls), "x1") << "while the balls are not home";
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));

    inventory->IncrementPowerUpsValue(PowerUpType::SuperBall, 1);
    ASSERT_TRUE(PowerUp(PowerUpType::SuperBall)->BtnActive()->Press());
    // The first press spent the only use. This one makes sure that the second press is turned down
    // because of the ball already in place, not for lack of uses: the count stays at 1.
    inventory->IncrementPowerUpsValue(PowerUpType::SuperBall, 1);
    PowerUp(PowerUpType::SuperBall)->BtnActive()->Press();
    EXPECT_EQ(Counter(PowerUpType::SuperBall), "x1") << "the super ball is already in the launcher";
    // The counter alone would miss a second swap that cost nothing, so the balls are counted as
    // well.
    int superBalls = 0;
    for (const auto& ball : launcher->Balls()) superBalls += ball->IsSuperBall() ? 1 : 0;
    EXPECT_EQ(superBalls, 1);
}

}  // namespace
}  // namespace powerup_test
