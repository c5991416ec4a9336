/*
 * Checks how the star grid turns a level's blocks into a constellation picture. A test builds a
 * StateLevel, hands it to DrawConstelation with an animation mode and a callback, steps the world
 * by hand, then looks at lit stars, active lines, artwork and texts. The picture appears a short
 * time after the call, so tests that look at it run some frames first. Stars and relations are
 * matched by cell name, row number before column letter.
 */
#include "gameplay/StarGridController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Localization.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/Resources.h"
#include "engine/ui/UI.h"
#include "gameplay/StarColumnController.h"
#include "gameplay/StarDrawController.h"
#include "scenes/StarGridPrefabs.h"

namespace {

using Modo = sv::StarGridController::ModoAnim;

sv::BlockData Star(const char* cell, std::vector<std::string> links = {}) {
    sv::BlockData b;
    b.blockType = sv::CellType::BlockStart;
    b.posCell = cell;
    b.relationShip = std::move(links);
    return b;
}

// Leaves blockType at its default, which the tests count on being something other than BlockStart.
sv::BlockData Brick(const char* cell) {
    sv::BlockData b;
    b.posCell = cell;
    return b;
}

/// 1A lists 2B; 2B lists 3C and 5E, where only an ordinary block stands.
sv::StateLevel ThreeStars() {
    sv::StateLevel level;
    level.typeConstelation = sv::TypeConstelation::Orion;
    level.blockData = {Star("1A", {"2B"}), Star("2B", {"3C", "5E"}), Star("3C"), Brick("5E")};
    return level;
}

class StarGridTest : public ::testing::Test {
  protected:
    // Screen size and resource root are set before the grid is built, and the UI system is added
    // before Build. grid is only valid once the Build callback has run; the extra frame lets the
    // new scene settle before a test draws.
    void SetUp() override {
        eng::Screen::SetSize(540, 960);
        eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
        sv::Localization::Reset();
        world.AddSystem(std::make_unique<eng::UISystem>(world));
        world.Build([this](eng::World&) { grid = sv::StarGridPrefabs::BuildStarGrid(nullptr); });
        world.Frame(kFrame);
    }
    // The localization state is static and outlives the fixture's world, so it is reset here as
    // well as in SetUp.
    void TearDown() override { sv::Localization::Reset(); }

    // Rounds to the nearest whole frame: 0.1 s gives about 6 + 0.5, cut to 6 frames. Without the
    // half, a quotient just under 6 would be cut to 5.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
    }
    // Keeps the order of the grid's list and leaves out switched-off lines, which stay in that
    // list for reuse.
    std::vector<eng::UIPolyline*> ActiveLines() const {
        std::vector<eng::UIPolyline*> out;
        for (const auto& line : grid->ListLineConnect())
            if (line && line->gameObject()->activeSelf()) out.push_back(line.get());
        return out;
    }
    int LitStars() const {
        int n = 0;
        for (const auto& col : grid->ListStarColumns())
            for (const auto& [cell, star] : col->DicImagenStarPosCell())
                if (star->IsLit()) ++n;
        return n;
    }
    /// A star's centre in the lines' frame.
    eng::Vec2 Centre(const char* cell) const {
        // Needs an existing cell and at least one active line, since neither GetStar's result nor
        // front() is checked here. The first line's frame serves for every comparison.
        auto* rect = grid->GetStar(cell)->GetComponent<eng::RectTransform>();
        return ActiveLines().front()->rectTransform()->CanvasToLocal(rect->WorldRect().Center());
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    eng::World world;
    sv::StarGridController* grid = nullptr;
};

TEST_F(StarGridTest, LatticeHasAStarForEveryCellNamedByRowThenColumn) {
    int done = 0;
    grid->DrawConstelation(
        ThreeStars(), Modo::Ninguno, [&] { ++done; }, false);
    // 13 columns of 15 rows make the 195 stars counted below. The column at index 8 is lettered Y
    // in place of I, while the last one is still M.
    ASSERT_EQ(grid->ListStarColumns().size(), 13u);
    EXPECT_EQ(grid->ListStarColumns().front()->gameObject()->name(), "starCol_A");
    EXPECT_EQ(grid->ListStarColumns()[8]->gameObject()->name(), "starCol_Y");
    size_t stars = 0;
    for (const auto& col : grid->ListStarColumns()) stars += col->DicImagenStarPosCell().size();
    EXPECT_EQ(stars, 195u);
    ASSERT_NE(grid->GetStar("15M"), nullptr);
    EXPECT_EQ(grid->GetStar("15M")->gameObject()->name(), "start_[15M]");
    EXPECT_EQ(grid->GetStar("1I"), nullptr) << "the ninth column is Y";
    EXPECT_EQ(grid->GetStar("16A"), nullptr);
}

TEST_F(StarGridTest, ThreeStarLayoutDrawsTwoLinesAndSkipsTheRelationToACellWithoutAStar) {
    int done = 0;
    grid->DrawConstelation(
        ThreeStars(), Modo::Ninguno, [&] { ++done; }, false);
    // 6 frames stay short of the 0.15 s delay; the next 6 bring the total to 0.2 s and pass it.
    Run(0.1f);
    EXPECT_EQ(done, 0) << "the picture is drawn 0.15 s after the call";
    Run(0.1f);
    EXPECT_EQ(done, 1);

    EXPECT_EQ(LitStars(), 3);
    EXPECT_TRUE(grid->GetStar("2B")->IsLit());
    EXPECT_FALSE(grid->GetStar("5E")->IsLit()) << "an ordinary block is no star";
    auto lines = ActiveLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->gameObject()->name(), "line_ - 1A --> 2B");
    EXPECT_EQ(lines[1]->gameObject()->name(), "line_ - 2B --> 3C");
    // Each line joins the centres of its two stars.
    ASSERT_EQ(lines[0]->points.size(), 2u);
    EXPECT_NEAR(lines[0]->points[0].x, Centre("1A").x, 0.01f);
    EXPECT_NEAR(lines[0]->points[0].y, Centre("1A").y, 0.01f);
    EXPECT_NEAR(lines[0]->points[1].x, Centre("2B").x, 0.01f);
    EXPECT_NEAR(lines[0]->points[1].y, Centre("2B").y, 0.01f);
    EXPECT_GT(lines[0]->points[0].y, lines[0]->points[1].y) << "row 1 is the top of the grid";

    Run(3);
    EXPECT_EQ(done, 1) << "once";
}

TEST_F(StarGridTest, StarOffTheLatticeIsNotLitAndDrawsNoLines) {
    sv::StateLevel level = ThreeStars();
    // The missing cell is tried from both ends: 16A lists 1A, and 1A lists 16A beside 2B. Neither
    // relation may add a line to the usual two.
    level.blockData.push_back(Star("16A", {"1A"}));
    level.blockData[0].relationShip.push_back("16A");
    int done = 0;
    grid->DrawConstelation(
        level, Modo::Ninguno, [&] { ++done; }, false);
    Run(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(LitStars(), 3);
    EXPECT_EQ(ActiveLines().size(), 2u);
}

TEST_F(StarGridTest, CompleteAfterStartKeepsThePictureAndRevealsArtworkAndTexts) {
    int started = 0, completed = 0;
    grid->DrawConstelation(
        ThreeStars(), Modo::Start, [&] { ++started; }, false);
    // Long enough to pass the drawing delay, so the sprite is loaded, yet still inside the start
    // sequence.
    Run(0.3f);
    EXPECT_FALSE(grid->txtStageClearTitle->gameObject()->activeSelf());
    EXPECT_FALSE(grid->goNewConstelation->activeSelf());
    EXPECT_FALSE(grid->imgConstelationArtRef->enabled()) << "the start sequence keeps the artwork hidden";
    EXPECT_NE(grid->imgConstelationArtRef->sprite, nullptr) << "loaded while drawing";
    Run(2.5f);
    EXPECT_EQ(started, 1) << "the start clip has ended";
    auto linesBefore = ActiveLines();

    // No frame runs between this call and the checks up to the next Run, so artwork and texts must
    // show at once, while the callback has to wait.
    grid->DrawConstelation(
        ThreeStars(), Modo::Complete, [&] { ++completed; }, true);
    EXPECT_EQ(completed, 0);
    // Compares pointers, so the very same line objects must still be active, in the same order.
    EXPECT_EQ(ActiveLines(), linesBefore) << "no redraw";
    EXPECT_EQ(LitStars(), 3);
    EXPECT_TRUE(grid->imgConstelationArtRef->enabled());
    EXPECT_FLOAT_EQ(grid->imgConstelationArtRef->color.a, 1.0f);
    EXPECT_TRUE(grid->txtStageClearTitle->gameObject()->activeSelf());
    EXPECT_TRUE(grid->txtConstelationName->gameObject()->activeSelf());
    EXPECT_EQ(grid->txtConstelationName->text, "Orion");
    EXPECT_TRUE(grid->goNewConstelation->activeSelf());
    Run(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(started, 1);
}

TEST_F(StarGridTest, LevelWithoutStarsShowsNoArtwork) {
    sv::StateLevel level;
    level.blockData = {Brick("1A")};
    // An empty callback is allowed. The artwork is judged by its alpha here, not by its enabled
    // flag.
    grid->DrawConstelation(level, Modo::Ninguno, nullptr, false);
    Run(0.2f);
    EXPECT_FLOAT_EQ(grid->imgConstelationArtRef->color.a, 0.0f);
}

TEST_F(StarGridTest, SecondDrawReusesTheLinesOfTheFirst) {
    grid->DrawConstelation(ThreeStars(), Modo::Ninguno, nullptr, false);
    Run(0.2f);
    ASSERT_EQ(grid->ListLineConnect().size(), 2u);
    sv::StateLevel smaller;
    // One relation needs one line, so of the two existing lines one is reused and the other
    // switched off.
    smaller.blockData = {Star("4D", {"5E"}), Star("5E")};
    grid->DrawConstelation(smaller, Modo::Ninguno, nullptr, false);
    Run(0.2f);
    EXPECT_EQ(grid->ListLineConnect().size(), 2u) << "no new line objects";
    EXPECT_EQ(ActiveLines().size(), 1u);
    EXPECT_EQ(LitStars(), 2);
    EXPECT_FALSE(grid->GetStar("1A")->IsLit());
}

TEST_F(StarGridTest, TwoStarsListingEachOtherGetTwoLines) {
    sv::StateLevel level;
    // Relations are directed and not merged: 7F to 8G and 8G to 7F each get a line, one over the
    // other.
    level.blockData = {Star("7F", {"8G"}), Star("8G", {"7F"})};
    grid->DrawConstelation(level, Modo::Ninguno, nullptr, false);
    Run(0.2f);
    EXPECT_EQ(ActiveLines().size(), 2u);
}

}  // namespace
