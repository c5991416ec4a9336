/*
 * Runs the level file loader and the validator against fixture folders and against small files
 * written on the spot. The Endless file loads into a vector of levels, the Normal file into an
 * optional vector of episodes that stays empty when the file as a whole cannot be used. A bad
 * block, level or episode is dropped on its own with a warning that names its place, and its
 * neighbours are kept. The log capture and the resource root are shared global state, so the log
 * is cleared before a load whose warnings are counted.
 */
#include "data/LevelFileLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/FixtureResources.h"
#include "data/LevelFileValidator.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "engine/core/Log.h"

namespace {

using eng::LogLevel;
using eng::logcapture::Contains;

// Counts the warnings of every source since the last Clear, so a test that compares the total also
// fails on a warning it did not list.
int CountWarnings() {
    int n = 0;
    for (const auto& e : eng::logcapture::Entries())
        if (e.level == LogLevel::Warning) ++n;
    return n;
}

TEST(LevelFileLoader, ReadsBothFilesByFieldName) {
    svtest::FixtureResources fixture("good");
    eng::logcapture::Clear();
    std::vector<sv::StateLevel> endless = sv::LevelFileLoader::LoadEndlesLevels();
    ASSERT_EQ(endless.size(), 4u);
    EXPECT_EQ(endless[0].typeConstelation, sv::TypeConstelation::Orion);
    EXPECT_EQ(endless[1].typeRarity, sv::TypeRarity::Rare);
    EXPECT_EQ(endless[3].typeDifficulty, sv::TypeDifficulty::Hard);
    ASSERT_EQ(endless[0].blockData.size(), 3u);
    const sv::BlockData& star = endless[0].blockData[0];
    EXPECT_EQ(star.blockType, sv::CellType::BlockStart);
    EXPECT_EQ(star.posCell, "2H");
    EXPECT_EQ(star.GetX(), 0.455f);
    EXPECT_EQ(star.relationShip, (std::vector<std::string>{"2F", "3G"}));
    EXPECT_TRUE(endless[2].blockData.empty());

    // An empty optional means the file could not be used, so it has to be tested before it is
    // dereferenced.
    auto episodes = sv::LevelFileLoader::LoadNormalEpisodes();
    ASSERT_TRUE(episodes.has_value());
    ASSERT_EQ(episodes->size(), 2u);
    const sv::LevelNormalMode& first = (*episodes)[0].levelsData[0];
    EXPECT_EQ(first.nivel, 1);
    EXPECT_EQ(first.reqStarLvl3, 0.8f);
    EXPECT_EQ(first.blockStartLife, 3);
    EXPECT_EQ(first.reward.type, sv::PowerUpType::SuperBall);
    EXPECT_EQ(first.reward.adsCount, 2);
    EXPECT_TRUE((*episodes)[0].levelsData[1].showIntroLvl);
    EXPECT_EQ((*episodes)[0].levelsData[2].reward.type, sv::PowerUpType::Unknown)
        << "missing key keeps the default";
    EXPECT_EQ(CountWarnings(), 0);
}

TEST(LevelFileLoader, BrokenRecordsAreLeftOutNamingLevelAndCell) {
    svtest::FixtureResources fixture("broken");
    eng::logcapture::Clear();
    std::vector<sv::StateLevel> endless = sv::LevelFileLoader::LoadEndlesLevels();
    ASSERT_EQ(endless.size(), 1u);
    ASSERT_EQ(endless[0].blockData.size(), 1u) << "the rest of the level plays";
    EXPECT_EQ(endless[0].blockData[0].posCell, "1A");
    EXPECT_EQ(endless[0].blockData[0].GetX(), -2.73f) << "the first 1A is kept, the repeat goes";
    for (const char* line : {
             "Bloque descartado en statesLevels[0] Orion, celda '2A': posX no es un número: '1.5'",
             "Bloque descartado en statesLevels[0] Orion, celda '3A': posY no es un número: 'abc'",
             "Bloque descartado en statesLevels[0] Orion, celda '4A': blockType desconocido: 9",
             "celda '16A': posCell fuera de la rejilla",
             "celda '1I': posCell fuera de la rejilla",
             "celda '1A': posCell repetida",
             "celda '5A': posX no es un número: '0.5'",
         })
        EXPECT_TRUE(Contains(line, LogLevel::Warning)) << line;
    // The exact total shows that a bad block gives a single warning and that the kept 1A gives
    // none.
    EXPECT_EQ(CountWarnings(), 7);

    auto episodes = sv::LevelFileLoader::LoadNormalEpisodes();
    ASSERT_TRUE(episodes.has_value());
    // A Normal level holds its blocks in a stateLevel of the same kind as the Endless levels, so a
    // bad block is dropped here in the same way.
    EXPECT_EQ((*episodes)[0].levelsData[0].stateLevel.blockData.size(), 1u);
    EXPECT_TRUE(
        Contains("Bloque descartado en NormalModeEpisodes Tauro[nivel 1], celda '2B'", LogLevel::Warning));
}

TEST(LevelFileLoader, UnreadableOrMissingFilesGiveNoLevels) {
    // To a caller the two folders must look alike: the same empty results and the same warnings.
    for (const char* folder : {"unreadable", "no-such-folder"}) {
        svtest::FixtureResources fixture(folder);
        eng::logcapture::Clear();
        EXPECT_TRUE(sv::LevelFileLoader::LoadEndlesLevels().empty()) << folder;
        EXPECT_FALSE(sv::LevelFileLoader::LoadNormalEpisodes().has_value()) << folder;
        EXPECT_TRUE(Contains("[LoadEndlesLevels] Error: ", LogLevel::Warning)) << folder;
        EXPECT_TRUE(Contains("[<b>levels/statesLevels</b>]", LogLevel::Warning)) << folder;
        EXPECT_TRUE(
            Contains("No se encuentra archivo de niveles en path: levels/statesLevels", LogLevel::Warning));
        EXPECT_TRUE(Contains("[LoadNormalEpisodes] Error: ", LogLevel::Warning)) << folder;
        EXPECT_TRUE(Contains("No se encuentra archivo de niveles en path: levels/NormalModeEpisodes",
                             LogLevel::Warning));
    }
}

TEST(LevelFileLoader, AFieldOfTheWrongTypeLosesOnlyItsOwnRecord) {
    svtest::FixtureResources fixture("wrong_fields");
    eng::logcapture::Clear();
    std::vector<sv::StateLevel> endless = sv::LevelFileLoader::LoadEndlesLevels();
    // Warnings count positions in the file, not in the result. Entries 1 to 4 are refused and two
    // levels remain, so the result indices 0 and 1 come from file entries 0 and 5.
    ASSERT_EQ(endless.size(), 2u) << "the other Endless levels still play";
    EXPECT_EQ(endless[0].typeConstelation, sv::TypeConstelation::Orion);
    EXPECT_EQ(endless[1].blockData.at(0).posCell, "2A");

    auto episodes = sv::LevelFileLoader::LoadNormalEpisodes();
    ASSERT_TRUE(episodes.has_value());
    // The same shift applies here: entries 1 to 3 are refused, so Draco, at result index 1, was
    // entry 4 of the file.
    ASSERT_EQ(episodes->size(), 2u) << "the other episodes still play";
    const sv::EpisodeNormalMode& tauro = (*episodes)[0];
    EXPECT_EQ(tauro.typeConstelation, sv::TypeConstelation::Tauro);
    ASSERT_EQ(tauro.levelsData.size(), 2u);
    EXPECT_EQ(tauro.levelsData[0].nivel, 1);
    EXPECT_EQ(tauro.levelsData[1].nivel, 4);
    ASSERT_EQ(tauro.levelsData[0].stateLevel.blockData.size(), 1u) << "blocks off the grid are left out";
    const sv::LevelNormalMode& draco = (*episodes)[1].levelsData.at(0);
    EXPECT_EQ(draco.blockStartLife, 2) << "a whole-number float reads as its integer";
    EXPECT_EQ(draco.stateLevel.blockData.at(0).blockType, sv::CellType::BlockStart);

    // A level is named by its nivel when that can be read and by its list position otherwise,
    // which is why the fifth Tauro level appears as levelsData[4]. The value 1e+30 is a valid JSON
    // number far beyond an int, so it is refused instead of being converted.
    for (const char* line : {
             "Nivel descartado en statesLevels[1]: typeDifficulty: expected a whole number, found \"Hard\"",
             "Nivel descartado en statesLevels[2]: typeConstelation: 1e+30 is not a whole number",
             "Nivel descartado en statesLevels[3]: blockData: ",
             "Nivel descartado en statesLevels[4]: expected an object",
             "Nivel descartado en NormalModeEpisodes Tauro[nivel 2]: reqStarLvl2: expected a number, found "
             "\"0,5\"",
             "Nivel descartado en NormalModeEpisodes Tauro[nivel 3]: reward.type: 1e+30 is not a whole "
             "number",
             "Nivel descartado en NormalModeEpisodes Tauro levelsData[4]: nivel: ",
             "Episodio descartado en NormalModeEpisodes[1]: numberEpisode: 1e+30",
             "Episodio descartado en NormalModeEpisodes[2]: levelsData: expected a list",
             "Episodio descartado en NormalModeEpisodes[3]: expected an object",
             "NormalModeEpisodes Tauro[nivel 1], celda '1B': posX fuera de la rejilla",
             "NormalModeEpisodes Tauro[nivel 1], celda '1C': posY fuera de la rejilla",
             "NormalModeEpisodes Tauro[nivel 1], celda '1D': blockType desconocido: -1",
         })
        EXPECT_TRUE(Contains(line, LogLevel::Warning)) << line;
    // Four Endless levels, three Tauro levels, three episodes and three blocks make 13, one
    // warning for each dropped record.
    EXPECT_EQ(CountWarnings(), 13);
}

TEST(LevelFileLoader, ARootOfTheWrongShapeIsAnUnreadableFile) {
    struct Case {
        const char* endless;
        const char* normal;
        const char* endlessReason;
        const char* normalReason;
    };
    // Both cases are valid JSON. In the first the root itself has the wrong kind, in the second
    // only its list field, and either way the whole file is refused with a reason that names the
    // culprit.
    for (const Case& c :
         {Case{"[]", "[]", "expected an object (level file), found []",
               "expected an object (level file), found []"},
          Case{R"({"nivelData":{}})", R"({"episodesData":3})", "nivelData: expected a list, found {}",
               "episodesData: expected a list, found 3"}}) {
        // Each pass gets the same path, since the name is built from the test name and the process
        // id. The constructor empties the folder, so the second case starts without the files of
        // the first.
        svtest::TempFolder folder;
        std::filesystem::create_directories(folder.path() / "levels");
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the loader opens the file.
        std::ofstream(folder.path() / "levels" / "statesLevels.json") << c.endless;
        std::ofstream(folder.path() / "levels" / "NormalModeEpisodes.json") << c.normal;
        // The root is global and is put back at the end of the pass. The checks in between are
        // non-fatal, so a failing one still reaches the restoring call.
        const std::string previous = eng::Resources::Root();
        eng::Resources::SetRoot(folder.str());
        eng::logcapture::Clear();
        EXPECT_TRUE(sv::LevelFileLoader::LoadEndlesLevels().empty()) << c.endless;
        EXPECT_FALSE(sv::LevelFileLoader::LoadNormalEpisodes().has_value()) << c.normal;
        EXPECT_TRUE(Contains(std::string("[LoadEndlesLevels] Error: ") + c.endlessReason, LogLevel::Warning));
        EXPECT_TRUE(
            Contains(std::string("[LoadNormalEpisodes] Error: ") + c.normalReason, LogLevel::Warning));
        // A refused root counts as one problem, however much the file holds, so two files give 2.
        EXPECT_EQ(sv::LevelFileValidator::ValidateLevelFiles(), 2);
        eng::Resources::SetRoot(previous);
    }
}

TEST(LevelFileValidator, ListsEveryBrokenRecordOfBothFiles) {
    {
        svtest::FixtureResources fixture("good");
        // The return value is the number of problems found, and 0 means that both files passed.
        EXPECT_EQ(sv::LevelFileValidator::ValidateLevelFiles(), 0);
    }
    {
        svtest::FixtureResources fixture("broken");
        eng::logcapture::Clear();
        // Seven Endless blocks plus the block 2B of the Normal file make 8.
        EXPECT_EQ(sv::LevelFileValidator::ValidateLevelFiles(), 8);
        EXPECT_TRUE(Contains("celda '2A'", LogLevel::Warning));
        EXPECT_TRUE(Contains("NormalModeEpisodes Tauro[nivel 1], celda '2B': posX no es un número: '1,2,3'",
                             LogLevel::Warning));
    }
    {
        svtest::FixtureResources fixture("unreadable");
        eng::logcapture::Clear();
        // Each file that cannot be read counts once.
        EXPECT_EQ(sv::LevelFileValidator::ValidateLevelFiles(), 2);
        EXPECT_TRUE(
            Contains("No se puede leer el archivo de niveles levels/statesLevels", LogLevel::Warning));
    }
    {
        svtest::FixtureResources fixture("wrong_fields");
        eng::logcapture::Clear();
        // The same total as the loader's warnings for this fixture, so the validator and the
        // loader have to agree on what is left out.
        EXPECT_EQ(sv::LevelFileValidator::ValidateLevelFiles(), 13) << "every record left out is named";
        EXPECT_TRUE(Contains("Nivel descartado en NormalModeEpisodes Tauro[nivel 2]: reqStarLvl2",
                             LogLevel::Warning));
        EXPECT_TRUE(Contains("Nivel descartado en statesLevels[1]: typeDifficulty", LogLevel::Warning));
        EXPECT_TRUE(Contains("celda '1B': posX fuera de la rejilla", LogLevel::Warning));
    }
}

}  // namespace
