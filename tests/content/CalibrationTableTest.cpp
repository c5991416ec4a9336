// The bot's calibration table (tools/levelgen/calibration.tsv) against the shipped level files: every
// level was played on its present layout and won at least once, and its star fractions are the ones
// the table set, so that two stars start at the latest at the median winning score they were set from.

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentFiles.h"
#include "data/LevelNormalMode.h"

namespace {

using nlohmann::json;

// One line of the table. The two star fractions stay as text because a cell may hold "-" instead
// of a number.
struct CalibrationRow {
    int blocks = 0;
    int life = 0;
    int runs = 0;
    int wins = 0;
    double median = -1;  ///< of the winning scores; -1 when none
    std::string two, three;
};

/// Rows by level key ("normal/Orion/3", "endless/Orion/Hard"); records a failure when unreadable.
std::map<std::string, CalibrationRow> LoadTable() {
    // The table lies outside the resource folder, so the path climbs one level out of it.
    std::ifstream in(content::ResourcePath("../tools/levelgen/calibration.tsv"));
    if (!in) {
        ADD_FAILURE() << "missing tools/levelgen/calibration.tsv";
        return {};
    }
    std::map<std::string, CalibrationRow> rows;
    std::vector<std::string> header;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream split(line);
        // A tab at the very end of a line yields no further cell, so a row whose last column is
        // blank counts as short below.
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        // The first line that is neither blank nor a comment names the columns.
        if (header.empty()) {
            header = cells;
            continue;
        }
        if (cells.size() != header.size()) {
            ADD_FAILURE() << "calibration.tsv: short line " << line;
            continue;
        }
        // Cells are looked up by column name, so columns may be reordered or added without changes
        // here.
        std::map<std::string, std::string> v;
        for (size_t i = 0; i < cells.size(); ++i) v[header[i]] = cells[i];
        // A level listed twice keeps the values of its later line.
        CalibrationRow& row = rows[v["level"]];
        // std::stoi throws on text that does not start with a number, and a missing column gives
        // empty text, so a renamed column ends the test with an exception.
        row.blocks = std::stoi(v["blocks"]);
        row.life = std::stoi(v["life"]);
        row.runs = std::stoi(v["runs"]);
        row.wins = std::stoi(v["wins"]);
        row.median = v["median"] == "-" ? -1 : std::stod(v["median"]);
        row.two = v["reqStarLvl2"];
        row.three = v["reqStarLvl3"];
    }
    return rows;
}

// Indexed by typeDifficulty, 0 to 2.
const char* const kDifficulty[] = {"Easy", "Medium", "Hard"};

TEST(CalibrationTable, EveryNormalLevelIsWonAndItsStarsComeFromTheBotsScores) {
    const std::map<std::string, CalibrationRow> table = LoadTable();
    const json root = content::LoadJson("levels/NormalModeEpisodes.json");
    ASSERT_TRUE(root.contains("episodesData"));
    size_t levels = 0;
    for (const json& ep : root["episodesData"]) {
        const std::string name = content::kConstellationNames.at(ep.value("typeConstelation", 0));
        for (const json& record : ep["levelsData"]) {
            const auto level = record.get<sv::LevelNormalMode>();
            const std::string key = "normal/" + name + "/" + std::to_string(level.nivel);
            ++levels;
            const auto it = table.find(key);
            if (it == table.end()) {
                ADD_FAILURE() << key << ": not in the calibration table";
                continue;
            }
            const CalibrationRow& row = it->second;
            const int blocks = static_cast<int>(level.stateLevel.blockData.size());
            EXPECT_EQ(row.blocks, blocks) << key << ": the table was taken on another layout";
            EXPECT_EQ(row.life, level.blockStartLife) << key;
            EXPECT_GE(row.wins, 1) << key << ": the bot never won it in " << row.runs << " runs";
            if (row.wins < 1 || row.two == "-") continue;
            EXPECT_EQ(level.reqStarLvl2, static_cast<float>(std::stod(row.two))) << key;
            EXPECT_EQ(level.reqStarLvl3, static_cast<float>(std::stod(row.three))) << key;
            // Two stars at the latest from the median winning score they were set from (the game's
            // own count, in single precision); they may start lower, to leave room for three.
            const int median = static_cast<int>(std::ceil(row.median));
            EXPECT_GE(level.GetStarCount(median), 2) << key << " at " << median;
            EXPECT_EQ(level.GetStarCount(blocks * (blocks + 1) / 2), 3) << key;
        }
    }
    EXPECT_GT(levels, 0u);
}

TEST(CalibrationTable, EveryEndlessLevelIsWon) {
    const std::map<std::string, CalibrationRow> table = LoadTable();
    const json root = content::LoadJson("levels/statesLevels.json");
    ASSERT_TRUE(root.contains("nivelData"));
    for (const json& level : root["nivelData"]) {
        const int difficulty = level.value("typeDifficulty", -1);
        // Guards the index into kDifficulty; a record without the field gets -1 and fails here.
        ASSERT_TRUE(difficulty >= 0 && difficulty <= 2);
        const std::string key =
            "endless/" + std::string(content::kConstellationNames.at(level.value("typeConstelation", 0))) +
            "/" + kDifficulty[difficulty];
        const auto it = table.find(key);
        if (it == table.end()) {
            ADD_FAILURE() << key << ": not in the calibration table";
            continue;
        }
        // Only layout size and wins are compared, as these records are not checked for star
        // limits.
        EXPECT_EQ(it->second.blocks, static_cast<int>(level["blockData"].size())) << key;
        EXPECT_GE(it->second.wins, 1) << key << ": the bot never won it in " << it->second.runs << " runs";
    }
}

}  // namespace
