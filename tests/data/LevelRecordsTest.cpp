/*
 * Checks the score and star arithmetic of level and episode records, and how grid cells are named,
 * split and bounded.
 */
#include <gtest/gtest.h>

#include "data/EpisodeNormalMode.h"
#include "data/GridCell.h"
#include "data/LevelNormalMode.h"
#include "data/StateLevel.h"

namespace {

// The blocks keep their default values, because only their number enters the maximum score.
sv::StateLevel LevelWithBlocks(int n) {
    sv::StateLevel level;
    level.blockData.resize(static_cast<size_t>(n));
    return level;
}

TEST(LevelRecords, MaximumScoreIsTheComboSum) {
    EXPECT_EQ(LevelWithBlocks(0).GetSumNumberBlocks(), 0);
    EXPECT_EQ(LevelWithBlocks(1).GetSumNumberBlocks(), 1);
    EXPECT_EQ(LevelWithBlocks(10).GetSumNumberBlocks(), 55);
    // The sum 1 + 2 + ... + n equals n * (n + 1) / 2, here 195 * 196 / 2 = 19110.
    EXPECT_EQ(LevelWithBlocks(195).GetSumNumberBlocks(), 19110);
}

TEST(LevelRecords, StarsForTenBlocksWithHalfAndEightTenths) {
    sv::LevelNormalMode level;
    level.reqStarLvl2 = 0.5f;
    level.reqStarLvl3 = 0.8f;
    level.stateLevel = LevelWithBlocks(10);
    for (int score = 0; score <= 60; ++score) {
        // Of the maximum 55, half is 27.5 and eight tenths is 44, so 27 still gives one star, 28
        // gives two and 44 gives three. Scores above the maximum stay at three.
        const int expected = score <= 27 ? 1 : score <= 43 ? 2 : 3;
        EXPECT_EQ(level.GetStarCount(score), expected) << "score " << score;
    }
}

TEST(LevelRecords, FullScoreGivesThreeStarsUpToAThresholdOfOne) {
    sv::LevelNormalMode level;
    level.stateLevel = LevelWithBlocks(10);
    // A threshold of 1 asks for the full 55 points, which must still be enough for three stars.
    for (float req3 : {0.3f, 0.9f, 1.0f}) {
        level.reqStarLvl2 = req3 / 2;
        level.reqStarLvl3 = req3;
        EXPECT_EQ(level.GetStarCount(55), 3) << req3;
    }
}

TEST(LevelRecords, EpisodeOffersThreeStarsPerLevel) {
    sv::EpisodeNormalMode episode;
    EXPECT_EQ(episode.GetAllStarsEpisodeCount(), 0);
    episode.levelsData.resize(12);
    EXPECT_EQ(episode.GetAllStarsEpisodeCount(), 36);
}

TEST(GridCell, NamesSplitIntoRowAndColumn) {
    struct Case {
        const char* row;
        const char* column;
    };
    for (const Case& c : {Case{"15", "M"}, Case{"1", "A"}, Case{"12", "A"}, Case{"9", "Y"}}) {
        const std::string name = sv::GridCell::Name(c.row, c.column);
        const sv::GridCell::Parts parts = sv::GridCell::Split(name);
        EXPECT_EQ(parts.row, c.row) << name;
        EXPECT_EQ(parts.column, c.column) << name;
        EXPECT_TRUE(sv::GridCell::IsOnGrid(name)) << name;
    }
    EXPECT_EQ(sv::GridCell::Name("15", "M"), "15M");
    for (const char* off : {"16A", "0A", "1I", "1N", "A", "", "1a"})
        EXPECT_FALSE(sv::GridCell::IsOnGrid(off)) << off;
    // The index counts the grid's own column letters, not the alphabet, where Y would be 24.
    EXPECT_EQ(sv::GridCell::ColumnIndex("Y"), 8);
    for (float x : {-2.73f, 0.0f, 2.73f}) EXPECT_TRUE(sv::GridCell::IsXOnGrid(x)) << x;
    for (float y : {3.6f, 0.0f, -2.7f}) EXPECT_TRUE(sv::GridCell::IsYOnGrid(y)) << y;
    // The huge values matter because converting a float beyond the int range to an int is
    // undefined in C++.
    for (float x : {1e21f, -3.4e38f, 3.2f, -3.0f}) EXPECT_FALSE(sv::GridCell::IsXOnGrid(x)) << x;
    for (float y : {1e21f, -3.4e38f, 4.1f, -3.0f}) EXPECT_FALSE(sv::GridCell::IsYOnGrid(y)) << y;
    EXPECT_EQ(sv::GridCell::RowIndex("15"), 14);
}

}  // namespace
