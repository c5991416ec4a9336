// The shipped level files: every record in range and consistent, every board playable.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentFiles.h"

namespace {

using nlohmann::json;

// The board is 15 rows by 13 columns. Cells are named with 1-based rows, "1" to "15", while the
// arrays below use 0-based indexes.
constexpr int kRows = 15;
constexpr int kCols = 13;
constexpr int kStar = 3;  // CellType BlockStart
const std::string kColDef = "ABCDEFGHYJKLM";

struct Cell {
    int row = 0;  // 0 is row "1", the top
    int col = 0;  // 0 is column "A", the left
};

// Reads a cell name as digits followed by one column letter. "15M" gives row 14 and column 12,
// while "16G", "8I", "01A" and a lone "A" give nullopt.
std::optional<Cell> SplitCell(const std::string& name) {
    if (name.size() < 2) return std::nullopt;
    const auto col = kColDef.find(name.back());
    const std::string row = name.substr(0, name.size() - 1);
    // These checks come before std::stoi, which throws on text that is no number. Refusing a
    // leading zero also leaves one spelling per cell, which CheckStateLevel needs because it finds
    // repeated cells by comparing names as text.
    if (col == std::string::npos || row.empty() || row.size() > 2 || row[0] == '0' ||
        !std::all_of(row.begin(), row.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int r = std::stoi(row);
    if (r < 1 || r > kRows) return std::nullopt;
    return Cell{r - 1, static_cast<int>(col)};
}

/// A position text in the es-ES format: comma decimal separator, no group separators needed.
std::optional<double> ParseSpanish(const std::string& text) {
    // Takes an optional minus, whole digits and at most two decimals after a comma. "-2,73" and
    // "0" pass; "0.45" and "-2.730" do not, as a period is refused wherever it stands.
    static const std::regex format(R"(^-?[0-9]+(,[0-9]{1,2})?$)");
    if (!std::regex_match(text, format)) return std::nullopt;
    std::string dotted = text;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    // std::from_chars reads a point as the decimal sign whatever the locale, hence the comma
    // replaced above.
    double value = 0;
    std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
    return value;
}

// Both bounds are included. A float such as 2.0 is refused, and so is the null json that callers
// pass as the default for a missing key, so a missing number is reported as out of range.
bool IsInt(const json& j, int lo, int hi) {
    return j.is_number_integer() && j.get<int>() >= lo && j.get<int>() <= hi;
}

/// A free way from the bottom row to the top row through cells without a brick (stars take one hit).
bool HasOpenLane(const std::vector<std::vector<bool>>& brick) {
    // A depth-first search over the four side neighbours; diagonal steps do not count. A cell is
    // marked seen when it is pushed, not when it is popped, so none enters the list twice and the
    // loop ends.
    std::vector<std::vector<bool>> seen(kRows, std::vector<bool>(kCols, false));
    std::vector<Cell> todo;
    // Every free cell of the bottom row, index 14, is a starting point, because a lane may begin
    // in any column.
    for (int c = 0; c < kCols; ++c)
        if (!brick[kRows - 1][c]) todo.push_back({kRows - 1, c}), seen[kRows - 1][c] = true;
    while (!todo.empty()) {
        const Cell cur = todo.back();
        todo.pop_back();
        // Row index 0 is the top row, so the first cell reached there proves that a lane exists.
        if (cur.row == 0) return true;
        const Cell next[] = {
            {cur.row - 1, cur.col}, {cur.row + 1, cur.col}, {cur.row, cur.col - 1}, {cur.row, cur.col + 1}};
        for (const Cell& n : next) {
            // The bounds are tested before the next line indexes seen and brick with these values.
            if (n.row < 0 || n.row >= kRows || n.col < 0 || n.col >= kCols) continue;
            if (seen[n.row][n.col] || brick[n.row][n.col]) continue;
            seen[n.row][n.col] = true;
            todo.push_back(n);
        }
    }
    return false;
}

/// Every problem of one level layout (a StateLevel record), each prefixed with `where`.
std::vector<std::string> CheckStateLevel(const json& level, const std::string& where) {
    // Problems are collected rather than stopping at the first, so one run names all it can find.
    // The blocks are walked twice: the first pass records which cells hold stars, the second
    // checks the lines, since a line may lead to a star listed later, as 1A to 15M does in
    // GoodLevel.
    std::vector<std::string> problems;
    auto fail = [&](const std::string& what) { problems.push_back(where + ": " + what); };
    if (!IsInt(level.value("typeConstelation", json()), 1, 49)) fail("typeConstelation out of range");
    if (!IsInt(level.value("typeRarity", json()), 0, 3)) fail("typeRarity out of range");
    if (!IsInt(level.value("typeDifficulty", json()), 0, 2)) fail("typeDifficulty out of range");
    const json blocks = level.value("blockData", json());
    // Without blocks the later checks would only add "no star" to the same cause, so the function
    // ends here.
    if (!blocks.is_array() || blocks.empty()) {
        fail("no blockData");
        return problems;
    }
    std::map<std::string, bool> isStar;  // cell -> star
    std::vector<std::vector<bool>> brick(kRows, std::vector<bool>(kCols, false));
    for (const json& b : blocks) {
        const std::string cellName = b.value("posCell", "");
        const std::string at = "block " + cellName + ": ";
        // A block of unknown type is reported but not skipped. It counts as a brick from here on,
        // as does any type other than kStar.
        if (!IsInt(b.value("blockType", json()), 0, 7)) fail(at + "blockType out of range");
        const auto cell = SplitCell(cellName);
        // Without a valid cell there is no index into the brick grid, so the block is skipped. It
        // is also left out of isStar, which means a line leading to it is reported in the second
        // pass.
        if (!cell) {
            fail(at + "cell outside the 15 x 13 grid");
            continue;
        }
        const bool star = b.value("blockType", -1) == kStar;
        // emplace keeps the first entry for a cell, so after a repeated cell the first record
        // decides whether lines may end there.
        if (!isStar.emplace(cellName, star).second) fail(at + "cell used twice");
        // Stars are left false in the grid because HasOpenLane treats them as passable.
        if (!star) brick[cell->row][cell->col] = true;
        // Both texts must parse before either is compared with the cell, since the comparisons
        // below dereference them.
        const auto x = ParseSpanish(b.value("posX", ""));
        const auto y = ParseSpanish(b.value("posY", ""));
        if (!x || !y) {
            fail(at + "position not in the es-ES number format: " + b.value("posX", "?") + " " +
                 b.value("posY", "?"));
            continue;
        }
        // Columns 0.455 apart with column G on x = 0; rows 0.45 apart, row "1" on top at y = 3.6.
        // Positions are written with two decimals.
        if (std::abs(*x - (cell->col - 6) * 0.455) > 0.0051) fail(at + "posX does not match its column");
        // Row offsets are exact in two decimals: row "8" has index 7 and lies at (8 - 7) * 0.45 =
        // 0.45. The tolerance therefore has to absorb floating-point error alone. Column offsets
        // get the wider 0.0051 because they may be rounded: column H lies at 0.455 and is written
        // as 0,46.
        if (std::abs(*y - (8 - cell->row) * 0.45) > 0.0001) fail(at + "posY does not match its row");
        if (!b.contains("relationShip") || !b["relationShip"].is_array()) fail(at + "no relationShip array");
    }
    int stars = 0;
    for (const json& b : blocks) {
        // A missing array reads as empty here, because the first pass has already reported it.
        if (b.value("blockType", -1) != kStar) {
            if (!b.value("relationShip", json::array()).empty()) fail("a brick has constellation lines");
            continue;
        }
        ++stars;
        // The set starts afresh for each star, so a line listed once from each of its two ends
        // does not count as a repeat.
        std::set<std::string> targets;
        for (const json& target : b.value("relationShip", json::array())) {
            // A target that is not a text becomes an empty name. No such name can be in isStar, so
            // it is reported as no star of the level.
            const std::string to = target.is_string() ? target.get<std::string>() : "";
            const auto found = isStar.find(to);
            if (found == isStar.end() || !found->second)
                fail("line from " + b.value("posCell", "") + " to " + to +
                     ", which is no star of this level");
            // A star is a star of its own level, so the test above lets this line through and it
            // needs a check of its own.
            if (to == b.value("posCell", "")) fail("line from a star to itself");
            if (!targets.insert(to).second) fail("line listed twice from " + b.value("posCell", ""));
        }
    }
    if (stars == 0) fail("no star");
    // The lane is searched last because the grid has to hold all the bricks first.
    if (!HasOpenLane(brick)) fail("no open lane from the bottom row to the top row");
    return problems;
}

// Gives an empty text for no problems, so tests can compare with "" and a failure prints the list.
// With 25 problems it shows 20 lines and then "... and 5 more".
std::string Summary(const std::vector<std::string>& problems) {
    std::string out;
    for (size_t i = 0; i < problems.size() && i < 20; ++i) out += "\n  " + problems[i];
    if (problems.size() > 20) out += "\n  ... and " + std::to_string(problems.size() - 20) + " more";
    return out;
}

// A small level that passes every check, with stars in two opposite corners and one line between
// them. 1A lies at (0 - 6) * 0.455 = -2.73 and (8 - 0) * 0.45 = 3.6. The order of the blocks
// matters, because the cases below address them by index: 0 and 1 are stars, 2 and 3 are bricks.
json GoodLevel() {
    return json::parse(R"({"typeConstelation":25,"typeRarity":0,"typeDifficulty":0,"blockData":[
        {"blockType":3,"posCell":"1A","posX":"-2,73","posY":"3,6","relationShip":["15M"]},
        {"blockType":3,"posCell":"15M","posX":"2,73","posY":"-2,7","relationShip":[]},
        {"blockType":0,"posCell":"8G","posX":"0","posY":"0,45","relationShip":[]},
        {"blockType":4,"posCell":"8H","posX":"0,46","posY":"0,45","relationShip":[]}]})");
}

// Tests the checker itself, so that an empty problem list for the shipped files means something.
// The unchanged level must give no problem, then one value at a time is replaced.
TEST(LevelChecker, AcceptsAGoodLevelAndNamesEveryKindOfFault) {
    EXPECT_EQ(Summary(CheckStateLevel(GoodLevel(), "good")), "");
    struct Case {
        const char* fault;
        const char* pointer;  // JSON pointer of the value to replace
        json value;
        const char* expected;
    };
    // The replacements are placed just past a rule. "0,91" is a well-formed number but lies two
    // columns from G, while block 3 is in H, one column from it.
    const Case cases[] = {
        {"period as decimal separator", "/blockData/2/posY", "0.45", "es-ES number format"},
        {"group separator", "/blockData/0/posX", "-2.730", "es-ES number format"},
        {"position off its cell", "/blockData/3/posX", "0,91", "posX does not match"},
        {"row off its cell", "/blockData/2/posY", "0,9", "posY does not match"},
        {"cell used twice", "/blockData/3/posCell", "8G", "cell used twice"},
        {"column I does not exist", "/blockData/2/posCell", "8I", "outside the 15 x 13 grid"},
        {"row 16 does not exist", "/blockData/2/posCell", "16G", "outside the 15 x 13 grid"},
        {"line to a brick", "/blockData/0/relationShip/0", "8G", "no star of this level"},
        {"line to nowhere", "/blockData/0/relationShip/0", "2B", "no star of this level"},
        {"unknown constellation", "/typeConstelation", 50, "typeConstelation"},
        {"unknown block kind", "/blockData/2/blockType", 8, "blockType"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new level, so the faults do not add up.
        json level = GoodLevel();
        level[json::json_pointer(c.pointer)] = c.value;
        // Only a part of the summary is looked for, since one change can cause several problems.
        // Moving block 3 to 8G repeats a cell and also leaves its posX of 0,46 off column G.
        EXPECT_NE(Summary(CheckStateLevel(level, "bad")).find(c.expected), std::string::npos)
            << c.fault << ":" << Summary(CheckStateLevel(level, "bad"));
    }

    // A full row of bars closes every way up.
    const char* xs[kCols] = {"-2,73", "-2,28", "-1,82", "-1,36", "-0,91", "-0,46", "0",
                             "0,46",  "0,91",  "1,36",  "1,82",  "2,28",  "2,73"};
    // The bars fill row "10", index 9, whose height is (8 - 9) * 0.45 = -0.45. No block of
    // GoodLevel lies in that row, so the bars repeat no cell, and the search from index 14 cannot
    // get past them.
    json walled = GoodLevel();
    for (int col = 0; col < kCols; ++col)
        walled["blockData"].push_back({{"blockType", 1},
                                       {"posCell", "10" + std::string(1, kColDef[col])},
                                       {"posX", xs[col]},
                                       {"posY", "-0,45"},
                                       {"relationShip", json::array()}});
    EXPECT_NE(Summary(CheckStateLevel(walled, "walled")).find("no open lane"), std::string::npos);
}

// Gathers the problems of all episodes and levels in one list before judging, then checks the
// numbering of the whole set.
TEST(LevelFiles, NormalEpisodesAreNumberedOnceAndEveryLevelIsSound) {
    const json root = content::LoadJson("levels/NormalModeEpisodes.json");
    ASSERT_TRUE(root.contains("episodesData") && root["episodesData"].is_array());
    const json& episodes = root["episodesData"];
    std::vector<std::string> problems;
    std::set<int> numbers, constellations;
    for (const json& ep : episodes) {
        const int number = ep.value("numberEpisode", 0);
        const int type = ep.value("typeConstelation", 0);
        const std::string where = "episode " + std::to_string(number);
        // insert reports false for a value already in the set, which is how a repeated number or
        // constellation shows up. A missing key counts as 0.
        if (!numbers.insert(number).second) problems.push_back(where + ": numbered twice");
        if (!constellations.insert(type).second) problems.push_back(where + ": constellation used twice");
        const json levels = ep.value("levelsData", json());
        if (!levels.is_array() || levels.empty()) {
            problems.push_back(where + ": no levels");
            continue;
        }
        for (size_t i = 0; i < levels.size(); ++i) {
            const json& lvl = levels[i];
            const std::string at = where + " level " + std::to_string(i + 1);
            // nivel counts from 1 in file order, so the level at index 0 must say 1.
            if (lvl.value("nivel", 0) != static_cast<int>(i + 1))
                problems.push_back(at + ": nivel out of order");
            // The comparison works both ways: it reports a first level without the intro flag as
            // well as a later level with it.
            if (lvl.value("showIntroLvl", false) != (i == 0))
                problems.push_back(at + ": showIntroLvl belongs to the first level only");
            if (lvl.value("blockStartLife", 0) < 1) problems.push_back(at + ": blockStartLife below 1");
            // The default of -1 fails the comparison below, so a missing fraction is reported too.
            const double two = lvl.value("reqStarLvl2", -1.0), three = lvl.value("reqStarLvl3", -1.0);
            if (!(two > 0 && two < three && three <= 1))
                problems.push_back(at + ": star fractions not 0 < 2 < 3 <= 1");
            // The last condition ties type and count together: type 0 must have count 0 and any
            // other type a count above 0. Type 0 with count 3 fails, and so does type 2 with count
            // 0.
            const json reward = lvl.value("reward", json());
            if (!IsInt(reward.value("type", json()), 0, 4) || reward.value("count", -1) < 0 ||
                reward.value("adsCount", -1) < 0 ||
                (reward.value("type", 0) != 0) != (reward.value("count", 0) > 0))
                problems.push_back(at + ": reward out of range");
            // A missing layout becomes an empty object, which then fails the constellation check
            // and those of CheckStateLevel.
            const json state = lvl.value("stateLevel", json::object());
            if (state.value("typeConstelation", -1) != type)
                problems.push_back(at + ": not the episode's constellation");
            for (const std::string& p : CheckStateLevel(state, at)) problems.push_back(p);
        }
    }
    EXPECT_EQ(Summary(problems), "");
    // The count and the set below work together: 49 episodes whose numbers form the set 1 to 49
    // leave no room for a gap or a repeat.
    EXPECT_EQ(episodes.size(), 49u);
    EXPECT_EQ(numbers, [] {
        std::set<int> all;
        for (int i = 1; i <= 49; ++i) all.insert(i);
        return all;
    }());
    // The two are compared as sets, so episode 1 need not use constellation 1.
    EXPECT_EQ(constellations, numbers) << "every constellation 1..49 has one episode";
}

/// Star and brick records of a level layout.
std::pair<int, int> StarsAndBricks(const json& state) {
    // Any record that is not a star counts as a brick, including one without a blockType.
    // GoodLevel gives {2, 2}.
    int stars = 0, bricks = 0;
    for (const json& b : state.value("blockData", json::array()))
        ++(b.value("blockType", -1) == kStar ? stars : bricks);
    return {stars, bricks};
}

// Compares every level of an episode with its last one in stars, bricks, hit points and
// difficulty. Equal values pass, so the last level may be matched but not exceeded, apart from the
// margin allowed for blockStartLife.
TEST(LevelFiles, EveryEpisodeEndsOnItsHardestLevel) {
    const json root = content::LoadJson("levels/NormalModeEpisodes.json");
    ASSERT_TRUE(root.contains("episodesData"));
    for (const json& ep : root["episodesData"]) {
        const json& levels = ep["levelsData"];
        ASSERT_FALSE(levels.empty());
        const json& last = levels.back();
        const auto [lastStars, lastBricks] = StarsAndBricks(last["stateLevel"]);
        for (const json& lvl : levels) {
            const std::string at = "episode " + std::to_string(ep.value("numberEpisode", 0)) + " level " +
                                   std::to_string(lvl.value("nivel", 0));
            const auto [stars, bricks] = StarsAndBricks(lvl["stateLevel"]);
            EXPECT_LE(stars, lastStars) << at << ": more of the figure than the last level";
            EXPECT_LE(bricks, lastBricks) << at << ": more bricks than the last level";
            // A level made harder against random aim may keep its extra hit points over an eased
            // finale, up to the three steps the calibration takes.
            EXPECT_LE(lvl.value("blockStartLife", 0), last.value("blockStartLife", 0) + 3) << at;
            EXPECT_LE(lvl["stateLevel"].value("typeDifficulty", 0),
                      last["stateLevel"].value("typeDifficulty", 0))
                << at;
        }
        EXPECT_LE(StarsAndBricks(levels.front()["stateLevel"]).first, lastStars);
    }
}

TEST(LevelFiles, EndlessFiguresGrowFromEasyToHard) {
    const json root = content::LoadJson("levels/statesLevels.json");
    ASSERT_TRUE(root.contains("nivelData"));
    // If a constellation and difficulty occur more than once, the last record read sets the count.
    // A size of 3 below therefore means three different difficulties, not three levels.
    std::map<int, std::map<int, int>> stars;  // constellation -> difficulty -> stars
    for (const json& level : root["nivelData"])
        stars[level.value("typeConstelation", 0)][level.value("typeDifficulty", -1)] =
            StarsAndBricks(level).first;
    for (const auto& [type, byDifficulty] : stars) {
        // The assertion ends the test before at() could throw for a constellation with fewer than
        // three difficulties.
        ASSERT_EQ(byDifficulty.size(), 3u) << content::kConstellationNames[type];
        EXPECT_LE(byDifficulty.at(0), byDifficulty.at(1)) << content::kConstellationNames[type];
        EXPECT_LE(byDifficulty.at(1), byDifficulty.at(2)) << content::kConstellationNames[type];
    }
}

// Runs the layout checks on each endless level, then looks at the pool as a whole.
TEST(LevelFiles, EndlessPoolHasEveryConstellationAtEveryDifficulty) {
    const json root = content::LoadJson("levels/statesLevels.json");
    ASSERT_TRUE(root.contains("nivelData") && root["nivelData"].is_array());
    std::vector<std::string> problems;
    std::map<int, std::set<int>> difficulties;  // constellation -> difficulties present
    int index = 0;
    for (const json& level : root["nivelData"]) {
        // The number in the messages is the record's place in nivelData, counted from 0.
        const std::string where = "endless level " + std::to_string(index++);
        for (const std::string& p : CheckStateLevel(level, where)) problems.push_back(p);
        // A missing difficulty is stored as -1, which makes the set differ from {0, 1, 2} below.
        difficulties[level.value("typeConstelation", 0)].insert(level.value("typeDifficulty", -1));
    }
    EXPECT_EQ(Summary(problems), "");
    // operator[] creates an empty set for a constellation the file lacks, so its absence shows as
    // a mismatch with its name. Several levels of one difficulty are allowed, since the set holds
    // it once.
    for (int type = 1; type <= 49; ++type)
        EXPECT_EQ(difficulties[type], (std::set<int>{0, 1, 2})) << content::kConstellationNames[type];
}

}  // namespace
