/*
 * Plays small levels on a headless board and checks how rows of blocks enter, gain hit points and
 * are removed, and how lines grow between freed stars. A test hands block records to Build, lets
 * StartLevel push in the first rows, then drives the board directly and reads its two registries,
 * one by row and one by cell. Board time passes through Run, so a check placed before it sees what
 * a call did at once, and one after it sees what animations and coroutines did. The last test
 * needs no level and swaps the process-wide resource root, which it must put back.
 */
#include "gameplay/Constelation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/Events.h"
#include "engine/core/Log.h"
#include "engine/render/Renderers.h"
#include "engine/services/Resources.h"
#include "gameplay/BoardFixture.h"

namespace {

using sv::CellType;
using svtest::Record;
namespace board = sv::board;

/// Rows of ordinary blocks one row step apart from the grid's bottom row ("15") up, `perRow` blocks
/// each from column A.
std::vector<sv::BlockData> Rows(int count, int perRow = 2, int firstRow = 0) {
    // Row r is named 15 - r and gets a Y of r row steps, so Rows(1, 2, 1) yields 14A and 14B one
    // step up. To stay on the grid's names, r must not exceed 14 nor perRow 13.
    std::vector<sv::BlockData> blocks;
    for (int r = firstRow; r < firstRow + count; ++r)
        for (int c = 0; c < perRow; ++c)
            blocks.push_back(Record(std::to_string(15 - r) + "ABCDEFGHYJKLM"[c], c, r * board::kRowStep));
    return blocks;
}

class ConstelationTest : public ::testing::Test {
  protected:
    svtest::BoardFixture f;
    // Counts row entries, not live rows: a row whose blocks are gone keeps its empty entry until
    // the board is reset.
    int rowsCreated() const { return static_cast<int>(f.board->ListBlockActive().size()); }
};

TEST_F(ConstelationTest, LevelFarAboveTheStartLineCreatesNothingUntilTheBoardComesDown) {
    // Placed eight row steps higher than usual, the lowest row is due on the ninth push-down.
    f.Build(Rows(3), 9, [](svtest::BoardFixture& s) {
        // Set in the prepare callback, before the components start, so the board begins at this
        // height. A row is tested before the board moves: eight pushes bring the lowest row to the
        // start line and the ninth creates it.
        s.board->initialAdjust = board::kInitialAdjust + 8 * board::kRowStep;
    });
    f.StartLevel();
    EXPECT_EQ(rowsCreated(), 0);
    EXPECT_EQ(f.board->NTurn(), 6);
    f.board->PushDownCells(1);
    f.board->PushDownCells(1);
    EXPECT_EQ(rowsCreated(), 0);
    EXPECT_EQ(f.gm->IndexCurrentRow(), 0);
    // Six initial pushes plus two made eight; this is the ninth. No frame runs between the calls,
    // so the row comes in without waiting for a slide to play.
    f.board->PushDownCells(1);
    EXPECT_EQ(rowsCreated(), 1);
    EXPECT_EQ(f.gm->IndexCurrentRow(), 1);
}

TEST_F(ConstelationTest, InitialPushDownCreatesUpToSixRowsAtOnceAndCountsSixTurns) {
    struct Case {
        int rowsInLevel;
        int expectedRows;
    };
    // Nine rows are cut to the six that six pushes can bring in, while a level of four has no more
    // to give. A case gets its own fixture because a board keeps its turns and blocks.
    for (Case c : {Case{9, 6}, Case{4, 4}}) {
        svtest::BoardFixture s;
        s.Build(Rows(c.rowsInLevel));
        s.StartLevel();
        EXPECT_EQ(static_cast<int>(s.board->ListBlockActive().size()), c.expectedRows) << c.rowsInLevel;
        EXPECT_EQ(s.board->NTurn(), 6) << c.rowsInLevel;
        // No animation: the board already stands six steps below where the level started.
        EXPECT_NEAR(s.board->transform().position().y, board::kInitialAdjust - 6 * board::kRowStep, 1e-4f);
        EXPECT_FALSE(eng::Tweens().IsTweening(s.board->gameObject()));
        // The lowest row entered at the start line and came down with the board.
        sv::Block* lowest = s.BlockAt("15A");
        ASSERT_NE(lowest, nullptr);
        EXPECT_NEAR(lowest->transform().position().y, board::kInitialAdjust - 6 * board::kRowStep, 1e-4f);
    }
}

TEST_F(ConstelationTest, OneRowPushDownIsAnimatedAndRaisesPostTurnStart) {
    f.Build(Rows(8));
    f.StartLevel();
    int raised = 0;
    // The handler captures a local by reference and the event outlives the test, so the token has
    // to be removed before the test returns. The checks in between are EXPECTs, which do not leave
    // early.
    auto token = sv::Events::PostTurnStart.Add([&raised] { ++raised; });
    float y0 = f.board->transform().position().y;
    f.board->PushDownCells(1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(f.board->transform().position().y, y0) << "starts from where it stood";
    // Six rows from the start plus one: at the seventh push the row with index 6 is already at the
    // start line, so it enters before the slide begins.
    EXPECT_EQ(rowsCreated(), 7) << "the row was tested before the board moved";
    f.Run(f.board->moveDownTime + 0.05f);
    EXPECT_NEAR(f.board->transform().position().y, y0 - board::kRowStep, 1e-4f);
    sv::Events::PostTurnStart.Remove(token);
}

TEST_F(ConstelationTest, HitPointsFollowStrengthTurnAndDoubleChance) {
    struct Case {
        const char* what;
        int numberadd;
        float doubleChance;
        bool weak;
        int lowestRow;  // hit points of the block created at nTurn 0
        int fourthRow;  // created at nTurn 3
    };
    // Hit points grow from the start life by the turn number: row 12 is made at turn 3, so it has
    // 9 + 3 = 12, and numberadd 2 lowers that to 10. Doubling comes after the turn is added, (9 +
    // 3) x 2 = 24 and not 9 x 2 + 3 = 21. The weak setting wins over doubling and gives 1.
    const Case cases[] = {
        {"plain", 0, 0.0f, false, 9, 12},
        {"numberadd", 2, 0.0f, false, 7, 10},
        {"always doubled", 0, 1.0f, false, 18, 24},
        {"weak blocks for testing", 0, 1.0f, true, 1, 1},
    };
    for (const Case& c : cases) {
        svtest::BoardFixture s;
        std::vector<sv::BlockData> blocks = Rows(6, 1);
        blocks.push_back(Record("15B", 1, 0, CellType::BlockStart));
        blocks.push_back(Record("12B", 1, 3 * board::kRowStep, CellType::BlockStart));
        s.Build(blocks, 9, [&c](svtest::BoardFixture& b) {
            b.board->numberadd = c.numberadd;
            b.board->testweakBlock = c.weak;
        });
        // The level start resets the chance from the difficulty; set it for the rows to come.
        s.Run(0.55f);
        // The wait before this has to pass the reset but not the first push-down. StartLevel then
        // waits its full time again, which covers the rest of the row delay.
        s.board->levelData->dobleHPBrickProbability = c.doubleChance;
        s.StartLevel();
        EXPECT_EQ(s.board->valorStar, 9) << "Normal mode: the level's blockStartLife";
        EXPECT_EQ(s.BlockAt("15A")->HealthPoints(), c.lowestRow) << c.what;
        EXPECT_EQ(s.BlockAt("12A")->HealthPoints(), c.fourthRow) << c.what;
        EXPECT_EQ(s.BlockAt("15B")->HealthPoints(), 1) << c.what << ": a star always has 1";
        EXPECT_EQ(s.BlockAt("12B")->HealthPoints(), 1) << c.what << ": a star always has 1";
    }
}

// A level asking for blocks at zero or fewer hit points starts them at one, and says so.
TEST_F(ConstelationTest, StartLifeBelowOneIsRaisedToOneWithAWarning) {
    struct Case {
        int blockStartLife, used;
        bool warned;
    };
    for (const Case c : {Case{-5, 1, true}, Case{0, 1, true}, Case{1, 1, false}, Case{4, 4, false}}) {
        SCOPED_TRACE(c.blockStartLife);
        eng::logcapture::Clear();
        svtest::BoardFixture s;
        s.Build(Rows(6, 1), c.blockStartLife);
        s.Run(0.55f);
        s.board->levelData->dobleHPBrickProbability = 0;
        s.StartLevel();
        EXPECT_EQ(s.board->valorStar, c.used);
        EXPECT_EQ(s.BlockAt("15A")->HealthPoints(), c.used) << "created at nTurn 0";
        // The raise comes before the turn is added: a start life of -5 gives 1 + 3 = 4, whereas
        // raising the sum -5 + 3 would give 1.
        EXPECT_EQ(s.BlockAt("12A")->HealthPoints(), c.used + 3) << "created at nTurn 3";
        EXPECT_EQ(eng::logcapture::Contains("Vida inicial de los bloques", eng::LogLevel::Warning), c.warned);
    }
}

TEST_F(ConstelationTest, EndlessStrengthComesFromBallsAndLevelPoint) {
    f.Build(Rows(2), 5, [](svtest::BoardFixture& s) { s.settings->SwitchMode(sv::GameMode::Endless); });
    f.board->StartNewTurn();
    // 4 balls + 8 x strength level 1 - 3; the Normal level's 5 plays no part.
    EXPECT_EQ(f.board->valorStar, 9);
}

TEST_F(ConstelationTest, RegistersByRowAndCellAndUnregistersDestroyedOrdinaryBlocks) {
    std::vector<sv::BlockData> blocks = Rows(2);
    blocks.push_back(Record("15C", 2, 0, CellType::BlockStart));
    f.Build(blocks);
    f.StartLevel();
    ASSERT_EQ(f.board->ListBlockActive().at(0).size(), 3u);
    EXPECT_EQ(f.BlockAt("15B")->gameObject()->name(), "B_[0,1]");
    f.BlockAt("15A")->DestroyBlock();
    f.BlockAt("15C")->DestroyBlock();
    EXPECT_EQ(f.BlockAt("15A"), nullptr);
    ASSERT_NE(f.BlockAt("15C"), nullptr) << "a freed star stays registered";
    EXPECT_EQ(f.board->ListBlockActive().at(0).size(), 2u);
    // Five blocks less two: a freed star is counted off like an ordinary block although it stays
    // in the registry.
    EXPECT_EQ(f.gm->BlockLeft(), 3);
}

TEST_F(ConstelationTest, LowestLiveRowSkipsRowsOfFreedStarsAndIsMinusOneOnAnEmptyBoard) {
    std::vector<sv::BlockData> blocks{Record("15A", 0, 0, CellType::BlockStart),
                                      Record("15B", 1, 0, CellType::BlockStart)};
    for (auto& b : Rows(1, 2, 1)) blocks.push_back(b);
    f.Build(blocks);
    // A made-up non-null address, never dereferenced, so the null check shows that the call itself
    // clears the reference on an empty board.
    sv::Block* found = reinterpret_cast<sv::Block*>(1);
    EXPECT_EQ(f.board->GetIndexLowerRow(found), -1);
    EXPECT_EQ(found, nullptr);
    f.StartLevel();
    f.BlockAt("15A")->DestroyBlock();
    f.BlockAt("15B")->DestroyBlock();
    // Row 0 still lists both freed stars, so a search for the first non-empty row would wrongly
    // stop there.
    EXPECT_EQ(f.board->GetIndexLowerRow(found), 1);
    EXPECT_EQ(found->posCell, "14A");
}

TEST_F(ConstelationTest, RowRemovalSkipsBlocksDestroyedWhileItWaitsAndStillFinishes) {
    f.Build(Rows(2, 3));
    f.StartLevel();
    bool finished = false;
    // The coroutine runs at once up to its first wait. By then it has marked the board busy but
    // destroyed nothing, so 15C can still fall in between.
    f.board->StartCoroutine(f.board->RemoveRowPowerUp(0, [&finished] { finished = true; }));
    EXPECT_TRUE(f.board->InInitialRows());
    f.BlockAt("15C")->DestroyBlock();  // destroyed by something else while the removal waits
    int leftBefore = f.gm->BlockLeft();
    f.Run(3 * f.board->timeDestroyBlockContinue + 0.1f);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(f.board->InInitialRows());
    EXPECT_EQ(f.gm->BlockLeft(), leftBefore - 2) << "15C is not counted twice";
    EXPECT_EQ(f.board->ListBlockActive().at(0).size(), 0u);
}

TEST_F(ConstelationTest, ContinueClearsTheLowestLiveRowsThenFinishes) {
    f.Build(Rows(4));
    f.StartLevel();
    bool finished = false;
    f.board->ContinueTurn([&finished] { finished = true; });
    f.Run(5 * f.board->timeDestroyBlockContinue);
    EXPECT_TRUE(finished);
    EXPECT_EQ(f.LiveBlockCount(), 4) << f.board->RowsDestroyContinue() << " rows of two cleared";
    sv::Block* lowest = nullptr;
    EXPECT_EQ(f.board->GetIndexLowerRow(lowest), 2);
}

TEST_F(ConstelationTest, LevelEndReturnsEveryBlockToThePoolAndLeavesTheBoardBusy) {
    std::vector<sv::BlockData> blocks = Rows(2);
    blocks.push_back(Record("15C", 2, 0, CellType::BlockStart));
    f.Build(blocks);
    f.StartLevel();
    // Taken now because the reset empties the registries. It can be read afterwards since the
    // block goes back to the pool, inactive and with its destroyed mark cleared, and is not
    // deleted.
    sv::Block* star = f.BlockAt("15C");
    star->DestroyBlock();
    f.board->ResetBlockActive();
    EXPECT_TRUE(f.board->ListBlockActive().empty());
    EXPECT_TRUE(f.board->DicBlockPosCell().empty());
    EXPECT_TRUE(f.board->InInitialRows());
    EXPECT_FALSE(star->gameObject()->activeSelf());
    EXPECT_FALSE(star->IsDestroy());
}

// Constellation lines.

class ConstelationLinesTest : public ConstelationTest {
  protected:
    /// The stars and one block far above the start line, so freeing every star does not end the level
    /// (which would clear the lines).
    static std::vector<sv::BlockData> WithBlockLeft(std::vector<sv::BlockData> stars) {
        // At 20 row steps the six initial pushes do not reach it, so it has no entry by cell and
        // FreeStars does not destroy it, yet it still counts as a block left.
        stars.push_back(Record("1M", 12, 20 * board::kRowStep));
        return stars;
    }
    std::vector<eng::LineRenderer*> ActiveLines() {
        std::vector<eng::LineRenderer*> lines;
        for (auto* line : f.world.FindObjectsOfType<eng::LineRenderer>()) lines.push_back(line);
        return lines;
    }
    void FreeStars(std::vector<sv::BlockData> stars) {
        f.Build(WithBlockLeft(std::move(stars)));
        f.StartLevel();
        eng::logcapture::Clear();
        // Stars may be destroyed while walking this map because they stay registered. An ordinary
        // block would be erased mid-loop and invalidate the iterator, so callers must pass stars
        // alone.
        for (const auto& [cell, block] : f.board->DicBlockPosCell()) block->DestroyBlock();
        f.Run(f.gm->timePreMoveStar + f.gm->timeMoveStar + f.board->timeLineConnectStar + 0.2f);
    }
};

TEST_F(ConstelationLinesTest, TwoStarsListingEachOtherGetTwoLinesAndTheSecondRequestOnlyWarns) {
    FreeStars({Record("15A", 0, 0, CellType::BlockStart, {"14C"}),
               Record("14C", 2, board::kRowStep, CellType::BlockStart, {"15A"})});
    auto lines = ActiveLines();
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::string> names{lines[0]->gameObject()->name(), lines[1]->gameObject()->name()};
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Linea_14C-15A", "Linea_15A-14C"}));
    EXPECT_TRUE(eng::logcapture::Contains(
        "Linea igual ya existe. Se descarta creacion de linea: <b>Linea_15A-14C</b>",
        eng::LogLevel::Warning));
    // Each line has grown all the way between the two stars, in the controller's frame.
    sv::Block* a = f.BlockAt("15A");
    sv::Block* b = f.BlockAt("14C");
    for (auto* line : lines) {
        bool fromA = line->gameObject()->name() == "Linea_15A-14C";
        EXPECT_EQ(line->positions[0], (fromA ? a : b)->transform().localPosition());
        EXPECT_EQ(line->positions[1], (fromA ? b : a)->transform().localPosition());
    }
    EXPECT_NEAR(a->transform().localPosition().x, -6 * board::kColumnStep, 1e-4f) << "at its record's place";
}

TEST_F(ConstelationLinesTest, LineWaitsForAStarStillInFlight) {
    f.Build(WithBlockLeft(
        {Record("15A", 0, 0, CellType::BlockStart, {"15B"}), Record("15B", 1, 0, CellType::BlockStart)}));
    f.StartLevel();
    f.BlockAt("15A")->DestroyBlock();
    f.Run(0.3f);
    f.BlockAt("15B")->DestroyBlock();
    // The 0.3 s already played are taken off: A is 0.05 s past its landing and B has about 0.25 s
    // to go.
    f.Run(f.gm->timePreMoveStar + f.gm->timeMoveStar + 0.05f - 0.3f);  // A has landed, B is flying
    auto lines = ActiveLines();
    ASSERT_EQ(lines.size(), 1u) << "drawn when the first star lands";
    eng::Vec3 a = f.BlockAt("15A")->transform().localPosition();
    EXPECT_EQ(lines[0]->positions[1], a) << "not growing while the other star flies";
    f.Run(0.3f + f.board->timeLineConnectStar + 0.1f);
    EXPECT_EQ(lines[0]->positions[1], f.BlockAt("15B")->transform().localPosition());
}

TEST_F(ConstelationLinesTest, ClearedLinesAreReusedByTheNextLevel) {
    FreeStars(
        {Record("15A", 0, 0, CellType::BlockStart, {"15B"}), Record("15B", 1, 0, CellType::BlockStart)});
    ASSERT_EQ(ActiveLines().size(), 1u);
    f.board->ClearLineStar();
    EXPECT_TRUE(ActiveLines().empty());
    f.board->CrearLinea(f.BlockAt("15A"), f.BlockAt("15B"));
    EXPECT_EQ(ActiveLines().size(), 1u);
    // The argument true includes inactive objects, so one in total means the cleared line was
    // switched on again.
    EXPECT_EQ(f.world.FindObjectsOfType<eng::LineRenderer>(true).size(), 1u) << "no new line object";
}

}  // namespace

namespace {

TEST(BoardConfigTest, ShippedLevelDataIsReadAndABrokenFileFallsBackToDefaults) {
    namespace fs = std::filesystem;
    const std::string previous = eng::Resources::Root();
    eng::World world;
    eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
    sv::Constelation* shipped = sv::BoardPrefabs::BuildBoard(nullptr, nullptr);
    EXPECT_FLOAT_EQ(shipped->levelData->distance, 0.7f);
    EXPECT_FLOAT_EQ(shipped->levelData->addHPBrickProbability, 0.05f);

    fs::path broken = fs::temp_directory_path() / "starvolley_board_config";
    fs::create_directories(broken / "config");
    eng::Resources::SetRoot(broken.string());
    // A value of the wrong type, a root that is no object, a float beyond an int.
    for (const char* content : {"{\"distance\": \"wide\"}", "[]", "{\"NumberofRow\": 1e30}"}) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the board is built. Opening the file again replaces the content of the case
        // before.
        std::ofstream(broken / "config" / "levelData.json") << content;
        eng::logcapture::Clear();
        sv::Constelation* fallback = sv::BoardPrefabs::BuildBoard(nullptr, nullptr);
        EXPECT_FLOAT_EQ(fallback->levelData->distance, 0.7f) << content;
        EXPECT_EQ(fallback->levelData->NumberofRow, 15) << content;
        // The distance 0.7 is also the shipped value, so the warning is what shows that the file
        // was read and refused.
        EXPECT_TRUE(eng::logcapture::Contains("LevelData: config/levelData", eng::LogLevel::Warning))
            << content;
    }
    eng::Resources::SetRoot(previous);
    fs::remove_all(broken);
}

}  // namespace
