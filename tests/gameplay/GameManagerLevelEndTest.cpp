// The end of a level: the Endless wind-up and its difficulty steps, the Normal wind-up with the
// save, game over and continue, and the blocks in line with an explosion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Events.h"
#include "core/RunStats.h"
#include "data/FixtureResources.h"
#include "data/LoadSaveManager.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "gameplay/BoardFixture.h"
#include "launcher/BallLauncher.h"
#include "scenes/HudPrefabs.h"
#include "scenes/LauncherPrefabs.h"
#include "ui/UIManager.h"
#include "ui/UINormalLevelCompleteHandler.h"

namespace {

using sv::CellType;
using sv::TypeDifficulty;
using svtest::Record;
namespace board = sv::board;

/// A block record in a named cell: rows one row step apart from the bottom row "15" up.
sv::BlockData At(const std::string& cell, CellType type = CellType::Block) {
    // Record sets x from the column and y from the row. Row "15" has index 14, so (14 - 14) steps
    // give y = 0, and "13C" has index 12 and lands two row steps up.
    sv::GridCell::Parts parts = sv::GridCell::Split(cell);
    int row = sv::GridCell::RowIndex(parts.row), column = sv::GridCell::ColumnIndex(parts.column);
    return Record(cell, column, static_cast<float>(14 - row) * board::kRowStep, type);
}

// Counts the two static level events. OnDisable must remove the same object and method pairs that
// OnEnable added, since the events belong to no world and outlast the scene of one test.
struct EventCount : eng::Component {
    int gameOvers = 0, completes = 0;
    void GameOver() { ++gameOvers; }
    void Complete() { ++completes; }
    void OnEnable() override {
        sv::Events::OnGameOver.Add(this, &EventCount::GameOver);
        sv::Events::OnCompleteLevel.Add(this, &EventCount::Complete);
    }
    void OnDisable() override {
        sv::Events::OnGameOver.Remove(this, &EventCount::GameOver);
        sv::Events::OnCompleteLevel.Remove(this, &EventCount::Complete);
    }
};

// RunStats is one record for the whole process, so it is cleared on both sides of a test. The
// constructor runs before the derived SetUp builds a scene, so what the scene writes is kept. The
// destructor runs after the derived members, the world among them, are gone, so anything written
// while they go is cleared too.
class RunStatsReset : public ::testing::Test {
  protected:
    RunStatsReset() { sv::RunStats::Reset(); }
    ~RunStatsReset() override { sv::RunStats::Reset(); }
};

// Endless: one scene plays level after level.

class EndlessWindUpTest : public RunStatsReset {
  protected:
    void SetUp() override {
        world.RegisterScene("MainMenu", [](eng::World&) {});
        world.RegisterScene("Gameplay", [this](eng::World& w) {
            auto* settings = w.CreateGameObject("settings")->AddComponent<sv::GameSettingManager>();
            // The mode is switched before the controller is created, because the controller picks
            // its first level by mode when it starts.
            settings->SwitchMode(sv::GameMode::Endless);
            w.CreateGameObject("remote")->AddComponent<sv::RemoteSettingManager>();
            gm = w.CreateGameObject("GameManager", w.CreateGameObject("scene"))
                     ->AddComponent<sv::GameManager>();
        });
        world.BuildNow("Gameplay");
        // The first frame starts the components, so a test body already finds the first level
        // drawn.
        world.Frame(kFrame);
    }
    /// Counts off every block of the level, then lets the wind-up run.
    void WinLevel() {
        // The count is read once, as each call lowers it. There is no board here, so no block can
        // be passed, and the call that takes the count to zero completes the level.
        for (int left = gm->BlockLeft(); left > 0; --left) gm->RemoveBlockLeft(nullptr);
        // 30 frames are half a second, enough for the wind-up to draw the next level. Without it
        // the next WinLevel would find no blocks left to count off.
        for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Declared before the world, so the level files are in place before SetUp and are released
    // only after the world has been destroyed.
    svtest::FixtureResources fixture{"endless"};
    eng::World world;
    sv::GameManager* gm = nullptr;
};

TEST_F(EndlessWindUpTest, DifficultyStepsEveryThreeLevelsThenMediumAndHardTakeTurns) {
    const TypeDifficulty E = TypeDifficulty::Easy, M = TypeDifficulty::Medium, H = TypeDifficulty::Hard;
    // Easy never returns: levels 7 to 9 are Hard, 10 to 12 Medium, 13 to 15 Hard and 16 Medium
    // again. The run is longer than the pool of these files, so levels have to be played again
    // along the way.
    const std::vector<TypeDifficulty> expected{E, E, E, M, M, M, H, H, H, M, M, M, H, H, H, M};
    for (size_t level = 1; level <= expected.size(); ++level) {
        EXPECT_EQ(gm->CurrentLevel().typeDifficulty, expected[level - 1]) << "level " << level;
        EXPECT_EQ(gm->LevelPoint(), static_cast<int>(level)) << "the strength rises by one a level";
        WinLevel();
    }
    EXPECT_EQ(sv::RunStats::Current().levels, static_cast<int>(expected.size()));
    // The run asked for no number of levels, so winning sixteen of them gives it no result.
    EXPECT_TRUE(sv::RunStats::Current().result.empty());
}

// Endless chosen in the menu, not on the command line: the run's figures still name it.
TEST_F(EndlessWindUpTest, TheRunNamesTheModeItPlays) {
    EXPECT_EQ(sv::RunStats::Current().mode, "endless");
}

TEST_F(EndlessWindUpTest, RunAskingForFiveLevelsEndsCompleteAfterTheFifth) {
    // Set after the first level was drawn: the limit must hold even when it arrives with the run
    // already under way.
    sv::RunStats::Current().levelsLimit = 5;
    std::vector<int> stages;
    for (int level = 1; level <= 5; ++level) {
        // Noted before the win, because winning moves the stage on.
        stages.push_back(gm->IndexLevelRun());
        WinLevel();
    }
    EXPECT_EQ(sv::RunStats::Current().result, "complete");
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(gm->IndexLevelRun(), 5) << "no sixth level is drawn";
    // The fifth win still raises the strength, 1 + 5 = 6, although no level is drawn to use it.
    EXPECT_EQ(gm->LevelPoint(), 6);
}

// Normal mode and the board.

class LevelEndTest : public RunStatsReset {
  protected:
    /// The board's scene with a save manager, and the HUD and the launcher when asked.
    void Build(std::vector<sv::BlockData> blocks, bool withHud = false) {
        // The path is set before the scene exists, so the save manager works in the temporary
        // folder from its first moment.
        eng::Application::SetPersistentDataPath(folder.str());
        if (withHud) f.world.AddSystem(std::make_unique<eng::UISystem>(f.world));
        // This runs before any component starts, so the controller already finds the save manager,
        // the HUD and the launcher at its start. The HUD needs the warning zone, which the
        // playfield has made by then.
        f.Build(std::move(blocks), 9, [this, withHud](svtest::BoardFixture& s) {
            saves = s.world.CreateGameObject("LoadSaveManager")->AddComponent<sv::LoadSaveManager>();
            events = s.world.CreateGameObject("events")->AddComponent<EventCount>();
            if (!withHud) return;
            s.gm->uiManager = sv::HudPrefabs::BuildHud(s.gm->transform().parent(), s.warningZone);
            s.gm->bLauncher = sv::LauncherPrefabs::BuildLauncher(s.gm->transform().parent());
        });
        // Every test body begins with the initial rows pushed in and the board freed, so BlockAt
        // finds the blocks by their cells.
        f.StartLevel();
    }
    ~LevelEndTest() override { eng::Application::SetPersistentDataPath(""); }

    // Names the blocks in the order the controller returns them, nearest to the given cell first,
    // so the tests check the order as well as the choice.
    std::vector<std::string> Collected(const std::string& cell, int count,
                                       sv::GameManager::Direction dir) const {
        sv::GridCell::Parts parts = sv::GridCell::Split(cell);
        std::vector<sv::Block*> blocks;
        f.gm->GetBlocksAdjacent(blocks, parts.row, parts.column, count, dir);
        std::vector<std::string> cells;
        for (sv::Block* b : blocks) cells.push_back(b->posCell);
        return cells;
    }
    // The result points into the player's data: read it before running frames that may change the
    // list. It is null while no Orion episode is saved; the fixture's levels are all Orion.
    const sv::EpisodeSaveData* SavedOrion() const {
        for (const auto& e : saves->CurrentPlayerData().episodesData)
            if (e.epi == sv::TypeConstelation::Orion) return &e;
        return nullptr;
    }

    svtest::FixtureResources fixture{"good"};  // small level files for the game settings
    // Declared before the board fixture, so the folder is still there while the fixture's world is
    // destroyed.
    svtest::TempFolder folder;
    svtest::BoardFixture f;
    sv::LoadSaveManager* saves = nullptr;
    EventCount* events = nullptr;
};

TEST_F(LevelEndTest, ExplosionAtACornerCollectsOnlyTheDirectionsInsideTheGrid) {
    Build({At("15A"), At("14A"), At("15B"), At("13C")});
    using D = sv::GameManager::Direction;
    EXPECT_EQ(Collected("15A", 1, D::Up), (std::vector<std::string>{"14A"}));
    EXPECT_EQ(Collected("15A", 1, D::Right), (std::vector<std::string>{"15B"}));
    // "15A" is in the bottom row and the first column, so down and left leave the grid at the
    // first step. A reach of 3 must then give an empty list, not a wrong cell.
    EXPECT_TRUE(Collected("15A", 3, D::Down).empty());
    EXPECT_TRUE(Collected("15A", 3, D::Left).empty());

    // Of four blocks, reach 1 takes "14A" and "15B". The main block and the diagonal "13C" remain,
    // hence the count of 2 below.
    f.gm->DestroyBlockAdjacent(f.BlockAt("15A"), 1);
    EXPECT_TRUE(f.BlockAt("15A") && !f.BlockAt("15A")->IsDestroy()) << "the main block is its caller's";
    EXPECT_EQ(f.BlockAt("14A"), nullptr) << "destroyed and unregistered";
    EXPECT_EQ(f.BlockAt("15B"), nullptr);
    EXPECT_NE(f.BlockAt("13C"), nullptr);
    EXPECT_EQ(f.gm->BlockLeft(), 2);
}

TEST_F(LevelEndTest, ExplosionCrossesEmptyCellsUpToItsReach) {
    Build({At("15A"), At("15D"), At("15E"), At("12A"), At("11A")});
    using D = sv::GameManager::Direction;
    // The reach counts cells, not blocks: three steps right of "15A" are B, C and D, so "15E"
    // needs a reach of 4. Upwards, three steps end at row 12 and leave "11A" out.
    EXPECT_EQ(Collected("15A", 3, D::Right), (std::vector<std::string>{"15D"}));
    EXPECT_EQ(Collected("15A", 4, D::Right), (std::vector<std::string>{"15D", "15E"}));
    EXPECT_EQ(Collected("15A", 3, D::Up), (std::vector<std::string>{"12A"}));
    EXPECT_EQ(Collected("12A", 3, D::Down), (std::vector<std::string>{"15A"}));
    EXPECT_EQ(Collected("15E", 4, D::Left), (std::vector<std::string>{"15D", "15A"}));
}

TEST_F(LevelEndTest, LastBlockFallingToAnExplosionCompletesAndSavesTheLevelAtOnce) {
    Build({At("15A"), At("15B"), At("14A", CellType::BlockStart)});
    sv::Block* main = f.BlockAt("15A");
    // The explosion takes "15B" and "14A" but leaves its main block, so one block is left and the
    // level is not yet complete.
    f.gm->DestroyBlockAdjacent(main, 1);
    EXPECT_EQ(events->completes, 0);
    // The last block brings the count to zero. No frame runs before the checks below, so the event
    // and the save must both happen inside this call.
    main->DestroyBlock();
    EXPECT_EQ(events->completes, 1);
    EXPECT_TRUE(f.gm->IsGameStarting()) << "no shot during the wind-up";

    // Merged when the last block fell: leaving during the wind-up keeps the result.
    const sv::EpisodeSaveData* saved = SavedOrion();
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->lvlComplete.size(), 1u);
    EXPECT_EQ(saved->lvlComplete[0].lvlNum, 1);
    EXPECT_TRUE(f.gm->IsNewLevelCompleted());
    EXPECT_FALSE(f.settings->CurrentSaveLevel()) << "the screen still needs the result from before this play";

    // The wind-up needs frames: only during them is the board cleared and the saved level handed
    // to the settings.
    f.Run(1);
    EXPECT_TRUE(f.board->ListBlockActive().empty()) << "the board is cleared";
    ASSERT_TRUE(f.settings->CurrentSaveLevel());
    EXPECT_EQ(f.settings->CurrentSaveLevel()->lvlNum, 1);
    EXPECT_EQ(sv::RunStats::Current().levels, 1);
}

TEST_F(LevelEndTest, WonLevelIsSavedWithItsLastTurnAndTheCompleteScreenComparesWithTheRecordBefore) {
    Build({At("15A"), At("15B"), At("15C")}, true);
    sv::LevelSaveData before;
    before.lvlNum = 1;
    before.score = 2;
    before.stars = 1;
    f.settings->SetCurrentSaveLevel(before);  // as chosen in the level menu
    // No frame runs between the three, so they fall in one turn and their points climb 1, 2, 3,
    // giving 6.
    for (const char* cell : {"15A", "15B", "15C"}) f.BlockAt(cell)->DestroyBlock();

    // One turn of three blocks is worth 1 + 2 + 3, saved before the turn is folded into the total.
    const sv::EpisodeSaveData* saved = SavedOrion();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->lvlComplete.at(0).score, 6);
    EXPECT_EQ(saved->lvlComplete.at(0).stars, 3);

    // Long enough for the wind-up to end and the complete screen to open and finish its figures.
    f.Run(8);
    sv::UINormalLevelCompleteHandler* screen = f.gm->uiManager->uiNormalModeLvlComplete.get();
    ASSERT_TRUE(eng::Canvas::IsShown(screen->gameObject()));
    EXPECT_EQ(screen->txtScore->text, "6");
    // The level now has 3 stars and the record before it had 1, so 2 are gained. Compared with the
    // new save the gain would be 0, which is why the settings keep the old record until the screen
    // is open.
    EXPECT_EQ(screen->StarsGain(), 2) << "against the record from before this play";
    ASSERT_TRUE(f.settings->CurrentSaveLevel());
    EXPECT_EQ(f.settings->CurrentSaveLevel()->score, 6) << "replaced once the screen is open";
}

TEST_F(LevelEndTest, SecondGameOverWithOneContinueGoesStraightToTheRetryScreen) {
    Build({At("15A"), At("15B"), At("14A"), At("14B"), At("13A"), At("13B")}, true);
    sv::UIManager* hud = f.gm->uiManager.get();
    auto shown = [](const eng::Ref<eng::Canvas>& c) { return eng::Canvas::IsShown(c->gameObject()); };
    ASSERT_EQ(f.gm->ContinueLimit(), 1);

    f.gm->GameOverTrigger_OnTriggerBlock(f.BlockAt("15A"));
    EXPECT_EQ(events->gameOvers, 1);
    EXPECT_TRUE(f.gm->IsGameOver());
    EXPECT_FALSE(f.gm->CheckValidPlay());
    EXPECT_TRUE(shown(hud->pnlContinuePopup)) << "a continue is offered";

    // Pressing the video button spends the one continue at once, but the game over stays until the
    // rows have been cleared in later frames.
    ASSERT_TRUE(hud->btnViewVideo->Press());
    EXPECT_EQ(f.gm->ContinueLimit(), 0);
    EXPECT_TRUE(f.gm->IsGameOver()) << "until the rows are cleared";
    f.Run(3);
    EXPECT_FALSE(f.gm->IsGameOver());
    // Rows 15 and 14 held four of the six blocks, leaving "13A" and "13B". The second game over
    // therefore has to use one of these.
    EXPECT_EQ(f.LiveBlockCount(), 2) << "the two lowest rows are gone";

    f.gm->GameOverTrigger_OnTriggerBlock(f.BlockAt("13A"));
    EXPECT_EQ(events->gameOvers, 2);
    EXPECT_TRUE(shown(hud->pnlFailedPopup)) << "nothing left to offer: the retry screen at once";
    EXPECT_FALSE(shown(hud->pnlContinuePopup));
    EXPECT_FALSE(hud->IsContinueOffered());
}

// A continue acts only on a game over with a continue left, and once: a stray continue during play,
// a second one while the first clears its rows, or one with none left spends nothing and clears
// nothing.
TEST_F(LevelEndTest, AContinueActsOnlyOnAGameOverWithOneLeftAndOnce) {
    // Three rows of two and one more block: a continue clears two rows, so a second one wrongly
    // obeyed would show as fewer than the 3 blocks expected below.
    Build({At("15A"), At("15B"), At("14A"), At("14B"), At("13A"), At("13B"), At("12A")});
    ASSERT_EQ(f.gm->ContinueLimit(), 1);
    sv::Events::OnContinue.Invoke();
    f.Run(3);
    EXPECT_EQ(f.gm->ContinueLimit(), 1) << "no game over: nothing spent";
    EXPECT_EQ(f.LiveBlockCount(), 7) << "and no row cleared";

    f.gm->GameOverTrigger_OnTriggerBlock(f.BlockAt("15A"));
    sv::Events::OnContinue.Invoke();
    EXPECT_TRUE(f.gm->IsContinuing());
    // Comes while the first continue is still clearing its rows. It must neither take the limit
    // below zero nor clear rows 13 and 12 as well.
    sv::Events::OnContinue.Invoke();
    EXPECT_EQ(f.gm->ContinueLimit(), 0) << "one continue, however many events";
    f.Run(4);
    EXPECT_FALSE(f.gm->IsGameOver());
    EXPECT_FALSE(f.gm->IsContinuing());
    EXPECT_EQ(f.LiveBlockCount(), 3) << "the continue's two rows only";

    f.gm->GameOverTrigger_OnTriggerBlock(f.BlockAt("13A"));
    // This is a real game over, but the limit is already 0, so the game over stands and the blocks
    // stay.
    sv::Events::OnContinue.Invoke();
    f.Run(3);
    EXPECT_EQ(f.gm->ContinueLimit(), 0) << "none left: never below zero";
    EXPECT_TRUE(f.gm->IsGameOver());
    EXPECT_EQ(f.LiveBlockCount(), 3);
}

}  // namespace
