/*
 * Checks the two trigger areas at the foot of the board, the bottom line that ends the game and
 * the warning zone above it, by what they count and report as blocks enter and leave. Each test
 * places one row a chosen distance over the bottom line, lets the initial rows come in, then
 * pushes the board, destroys blocks or sends a ball through. Probes attached before the level
 * starts record the reports, so entries during the opening descent are included.
 */
#include "gameplay/GameOverCollider.h"

#include <gtest/gtest.h>

#include "core/Events.h"
#include "gameplay/BoardFixture.h"

namespace {

using sv::CellType;
using svtest::Record;
namespace board = sv::board;

/// Counts what an area reports.
struct AreaProbe : eng::Component {
    // Kept in order of arrival, because the first entry is compared with the block the game
    // manager blames for the game over. The pointers are only compared or counted.
    std::vector<sv::Block*> entered, left;
    void Enter(sv::Block* b) { entered.push_back(b); }
    void Leave(sv::Block* b) { left.push_back(b); }
    void Watch(sv::GameOverCollider* area) {
        area->OnTriggerBlock.Add(this, &AreaProbe::Enter);
        area->OnBlockLeave.Add(this, &AreaProbe::Leave);
    }
};

class GameOverColliderTest : public ::testing::Test {
  protected:
    svtest::BoardFixture f;
    AreaProbe* bottom = nullptr;
    AreaProbe* warning = nullptr;

    /// One level row (15A, 15B, and a star 15C when asked) that stands `above` over the bottom line
    /// once the initial rows are in.
    void BuildRowAboveBottomLine(float above, bool withStar = false) {
        std::vector<sv::BlockData> blocks{Record("15A", 0, 0), Record("15B", 1, 0)};
        if (withStar) blocks.push_back(Record("15C", 2, 0, CellType::BlockStart));
        blocks.push_back(Record("1A", 0, 14 * board::kRowStep));  // keeps the level going
        const float blockHalf = board::kCellFill / 2;
        f.Build(blocks, 9, [&](svtest::BoardFixture& s) {
            // The row's centre ends half a block plus `above` over the line, so its lower edge is
            // `above` over it. This holds only if the opening descent uses up the 6 extra row
            // steps.
            s.board->initialAdjust = board::kBottomLineY + blockHalf + above + 6 * board::kRowStep;
        });
        bottom = f.world.CreateGameObject("bottomProbe")->AddComponent<AreaProbe>();
        warning = f.world.CreateGameObject("warningProbe")->AddComponent<AreaProbe>();
        bottom->Watch(f.bottomLine);
        warning->Watch(f.warningZone);
        f.StartLevel();
    }
};

TEST_F(GameOverColliderTest, TwoBlocksOfARowReachingTheBottomLineEndTheGameOnce) {
    BuildRowAboveBottomLine(0.2f);
    int gameOvers = 0;
    auto token = sv::Events::OnGameOver.Add([&gameOvers] { ++gameOvers; });
    ASSERT_TRUE(bottom->entered.empty());
    EXPECT_EQ(warning->entered.size(), 2u) << "the row already stands in the warning zone";
    EXPECT_EQ(f.warningZone->BlockEnters(), 2);

    // One row step carries both blocks over the 0.2 gap in the same move, so two entries compete
    // for a single game over.
    f.board->PushDownCells(1);
    f.Run(f.board->moveDownTime + 0.1f);
    EXPECT_TRUE(f.gm->IsGameOver());
    EXPECT_EQ(gameOvers, 1);
    ASSERT_EQ(bottom->entered.size(), 1u) << "the second entry is ignored once the game is over";
    EXPECT_EQ(f.gm->BlockGameover(), bottom->entered[0]);
    EXPECT_EQ(f.bottomLine->BlockEnters(), 1);
    EXPECT_TRUE(f.bottomLine->isBlockEnter);
    // The listener refers to the local counter, so it has to go before the test returns.
    sv::Events::OnGameOver.Remove(token);
}

TEST_F(GameOverColliderTest, BallsCrossingTheAreasAreIgnored) {
    BuildRowAboveBottomLine(1.5f);
    // Compared with a count taken beforehand, so the test does not depend on whether the row
    // already stands in the zone.
    int before = f.warningZone->BlockEnters();
    f.MakeBall({0, -3.3f}, {0, 10});
    f.Run(0.3f);
    EXPECT_EQ(f.warningZone->BlockEnters(), before);
    EXPECT_TRUE(bottom->entered.empty());
}

TEST_F(GameOverColliderTest, ContinueZeroesTheCountEvenWithBlocksInside) {
    BuildRowAboveBottomLine(0.2f);
    ASSERT_EQ(f.warningZone->BlockEnters(), 2);
    // Nothing has moved, so the two blocks are still inside; the count is reset by the event and
    // not by exits.
    sv::Events::OnContinue.Invoke();
    EXPECT_EQ(f.warningZone->BlockEnters(), 0);
    EXPECT_EQ(f.bottomLine->BlockEnters(), 0);
}

TEST_F(GameOverColliderTest, BlockDestroyedInsideTheWarningZoneReportsItsExitOnce) {
    BuildRowAboveBottomLine(0.2f, true);
    ASSERT_EQ(f.warningZone->BlockEnters(), 3);
    f.BlockAt("15A")->DestroyBlock();  // deactivated where it stands
    f.BlockAt("15C")->DestroyBlock();  // a freed star: its solid collider goes off
    f.Run(0.1f);
    // Two blocks destroyed in different ways give exactly two exits, which takes the count from 3
    // to 1 with 15B left.
    EXPECT_EQ(warning->left.size(), 2u);
    EXPECT_EQ(f.warningZone->BlockEnters(), 1);
    f.BlockAt("15B")->DestroyBlock();
    f.Run(0.1f);
    EXPECT_EQ(f.warningZone->BlockEnters(), 0);
    EXPECT_FALSE(f.warningZone->isBlockEnter);
}

TEST_F(GameOverColliderTest, FreedStarPassingThroughReportsNothing) {
    // At 3.0 the row stays clear of both areas, so an entry could only come from the star.
    BuildRowAboveBottomLine(3.0f, true);
    sv::Block* star = f.BlockAt("15C");
    star->DestroyBlock();
    star->transform().SetPosition({0, board::kBottomLineY + 0.3f, 0});
    f.Run(0.1f);
    EXPECT_TRUE(warning->entered.empty());
    EXPECT_TRUE(bottom->entered.empty());
}

}  // namespace
