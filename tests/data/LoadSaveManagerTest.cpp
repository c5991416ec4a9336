/*
 * Exercises the player's save file from first start to quit, through a LoadSaveManager in a small
 * World with its data path in a temporary folder. The manager loads the file when it is created,
 * so each test sets the path and writes the file before that. Tests then change the record through
 * the manager and compare three things: the record in memory, the file on disk and the captured
 * log. Data path, debug flag and log capture belong to the process, so they are restored or
 * cleared around use.
 */
#include "data/LoadSaveManager.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "LoadSaveManagerTempFolder.h"
#include "data/GameSettingManager.h"
#include "data/LevelNormalMode.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"

namespace {

namespace fs = std::filesystem;
using sv::LevelSaveData;
using sv::LoadSaveManager;
using sv::PlayerSaveData;
using sv::TypeConstelation;

/// A level of 10 blocks (maximum score 55): 0-27 one star, 28-43 two, 44 and more three.
sv::LevelNormalMode MakeLevel(TypeConstelation constelation, int nivel) {
    sv::LevelNormalMode level;
    level.nivel = nivel;
    // Of the maximum 55, half is 27.5, so 28 is the first whole score with two stars. 0.8 gives
    // 44, which itself earns the third.
    level.reqStarLvl2 = 0.5f;
    level.reqStarLvl3 = 0.8f;
    level.stateLevel.typeConstelation = constelation;
    level.stateLevel.blockData.resize(10);
    return level;
}

// A file that cannot be read gives a text no test expects, so a comparison fails with a readable
// message.
std::string ReadFile(const fs::path& path) {
    return eng::files::ReadText(path.string()).value_or("<missing>");
}

// Replaces any earlier content. The stream closes on return, so the whole text is in the file
// before a manager loads it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

/// Files in `folder` whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    // Looks in the folder itself, not below it, for files whose full name a test cannot know
    // beforehand. Their order is unspecified.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

// The order of the members matters. They are destroyed in reverse, so the World and its components
// go first and the temporary folder last, after TearDown has put the old data path back.
class LoadSaveManagerTest : public ::testing::Test {
  protected:
    // The data path is changed before any manager exists. The captured log is cleared because a
    // message from an earlier test could otherwise satisfy a check here.
    void SetUp() override {
        oldDataPath = eng::Application::persistentDataPath();
        eng::Application::SetPersistentDataPath(data.str());
        eng::logcapture::Clear();
    }
    void TearDown() override { eng::Application::SetPersistentDataPath(oldDataPath); }

    fs::path SavePath() const { return data.path() / "save_data.json"; }
    /// Starts the save manager as the game does (it loads the file on creation) and runs its first frame.
    LoadSaveManager* Start() {
        // Loading happens inside AddComponent, so a test that needs a file or another path must
        // prepare it before calling Start.
        auto* save = world.CreateGameObject("LoadSaveManager")->AddComponent<LoadSaveManager>();
        world.Frame(1.0f / 60.0f);
        return save;
    }

    svtest::TempFolder data;
    std::string oldDataPath;
    eng::World world;
};

TEST_F(LoadSaveManagerTest, FirstRunStartsEmpty) {
    LoadSaveManager* save = Start();
    ASSERT_EQ(LoadSaveManager::Instance(), save);
    EXPECT_EQ(save->PathSaveData(), SavePath().string());
    // A first run has no save: said at the informational level, no warning on the terminal.
    EXPECT_TRUE(eng::logcapture::Contains("Archivo no encontrado de save: " + SavePath().string(),
                                          eng::LogLevel::Info));
    // The level is checked as well as the text: the message must be there as information and must
    // not be there as a warning.
    EXPECT_FALSE(eng::logcapture::Contains("Archivo no encontrado de save", eng::LogLevel::Warning));
    EXPECT_EQ(save->CurrentPlayerData(), PlayerSaveData{});
    EXPECT_EQ(save->CurrentPlayerData().GetAllPlayerStars(), 0);
    EXPECT_FALSE(save->CurrentPlayerData().GetEpisode(TypeConstelation::Tauro));
    // An episode without completed levels still offers its first level, and nothing beyond it.
    const sv::EpisodeSaveData neverPlayed;
    EXPECT_TRUE(neverPlayed.IsLevelAvailable(1));
    EXPECT_FALSE(neverPlayed.IsLevelAvailable(2));

    EXPECT_TRUE(save->SavePlayerData());
    EXPECT_TRUE(eng::logcapture::Contains("Se guarda estado de jugador: " + SavePath().string()));
}

TEST_F(LoadSaveManagerTest, MissingFolderWarnsAndTheFirstSaveCreatesIt) {
    // Two folders are missing, so the save has to create the parents as well as the last one.
    const fs::path folder = data.path() / "not" / "yet";
    eng::Application::SetPersistentDataPath(folder.string());
    LoadSaveManager* save = Start();
    EXPECT_TRUE(eng::logcapture::Contains(
        "Directorio no encontrado de save: " + (folder / "save_data.json").string(), eng::LogLevel::Warning));
    EXPECT_TRUE(save->SavePlayerData());
    EXPECT_TRUE(fs::exists(folder / "save_data.json"));
}

TEST_F(LoadSaveManagerTest, WithoutADataFolderNothingIsWrittenInTheWorkingFolder) {
    // The working folder is moved into the temporary one, so a file written by relative path would
    // land where the emptiness check below sees it.
    const fs::path oldCwd = fs::current_path();
    fs::current_path(data.path());
    eng::Application::SetPersistentDataPath("");
    LoadSaveManager* save = Start();
    EXPECT_FALSE(save->SavePlayerData());
    // The quit handler saves too, so it is called directly to show that it also writes nothing.
    save->OnApplicationQuit();
    EXPECT_TRUE(fs::is_empty(data.path()));
    // The process must leave the temporary folder before the fixture removes it.
    fs::current_path(oldCwd);
}

struct Play {
    const char* what;
    TypeConstelation episode;
    int nivel;
    bool lastLevel;
    int score;
    int itemObsGet;
    // The level's record after the merge, or nullopt if the play improved nothing.
    std::optional<LevelSaveData> returned;
    bool isNew;
    // The stars of this play, which may be fewer than those on record.
    int stars;
    int episodesCompleted;  // afterwards
};

// Plays the rows one after another on one manager, so each row depends on the record left by those
// above it and their order cannot be changed freely.
TEST_F(LoadSaveManagerTest, MergingCompletedLevels) {
    using T = TypeConstelation;
    // Score and container chances are merged apart from each other. In the fifth row a score of 10
    // earns one star, but the record keeps its 50 points and three stars and takes over the 2
    // chances. episodesCompleted rises when a last level is completed for the first time, not on a
    // replay.
    const std::vector<Play> plays = {
        {"first completion of a new episode", T::Tauro, 1, false, 30, 0, LevelSaveData{1, 30, 2, 0}, true, 2,
         0},
        {"lower replay", T::Tauro, 1, false, 20, 0, std::nullopt, false, 1, 0},
        {"equal replay", T::Tauro, 1, false, 30, 0, std::nullopt, false, 2, 0},
        {"higher replay", T::Tauro, 1, false, 50, 0, LevelSaveData{1, 50, 3, 0}, false, 3, 0},
        {"lower score, more container chances", T::Tauro, 1, false, 10, 2, LevelSaveData{1, 50, 3, 2}, false,
         1, 0},
        {"next level of the episode", T::Tauro, 2, false, 5, 1, LevelSaveData{2, 5, 1, 1}, true, 1, 0},
        {"last level, first time", T::Tauro, 3, true, 44, 0, LevelSaveData{3, 44, 3, 0}, true, 3, 1},
        {"last level again, higher", T::Tauro, 3, true, 55, 0, LevelSaveData{3, 55, 3, 0}, false, 3, 1},
        {"last level again, lower", T::Tauro, 3, true, 1, 0, std::nullopt, false, 1, 1},
        {"last level of a new episode", T::Orion, 4, true, 0, 0, LevelSaveData{4, 0, 1, 0}, true, 1, 2},
    };
    LoadSaveManager* save = Start();
    for (const Play& p : plays) {
        SCOPED_TRACE(p.what);
        // A copy, since the call below may change the record that the manager holds.
        const PlayerSaveData before = save->CurrentPlayerData();
        // Both outputs start with values the row does not expect, so a call that fails to set them
        // is noticed.
        bool isNew = !p.isNew;
        int stars = -1;
        auto result = save->SaveCurrentLevel(MakeLevel(p.episode, p.nivel), p.lastLevel, p.score,
                                             p.itemObsGet, isNew, stars);
        EXPECT_EQ(result, p.returned);
        EXPECT_EQ(isNew, p.isNew);
        EXPECT_EQ(stars, p.stars);
        const PlayerSaveData& after = save->CurrentPlayerData();
        EXPECT_EQ(after.episodesCompleted, p.episodesCompleted);
        if (!p.returned) {
            EXPECT_EQ(after, before) << "no improvement leaves the record untouched";
            continue;
        }
        auto episode = after.GetEpisode(p.episode);
        ASSERT_TRUE(episode);
        // The returned level must equal the one stored in the record.
        EXPECT_EQ(episode->GetLevel(p.nivel), p.returned);
    }
    const PlayerSaveData& record = save->CurrentPlayerData();
    ASSERT_EQ(record.episodesData.size(), 2u);
    EXPECT_EQ(record.episodesData[0].epi, TypeConstelation::Tauro);
    ASSERT_EQ(record.episodesData[0].lvlComplete.size(), 3u) << "one entry per level, in order of completion";
    // Levels 1, 2 and 3 of Tauro end with 3, 1 and 3 stars, making 7. Orion's single star brings
    // the player's total to 8.
    EXPECT_EQ(record.episodesData[0].GetAllStarsCount(), 3 + 1 + 3);
    EXPECT_EQ(record.GetAllPlayerStars(), 3 + 1 + 3 + 1);
}

// Covers the shorter overload, which is given just the score and finds episode and level through
// GameSettingManager.
TEST_F(LoadSaveManagerTest, CurrentLevelIsTakenFromTheGameSettings) {
    LoadSaveManager* save = Start();
    bool isNew = true;
    int stars = -1;
    // No settings object exists yet, so nothing is recorded: the result is empty, isNew is cleared
    // and a warning is logged.
    EXPECT_FALSE(save->SaveCurrentLevel(50, isNew, stars));
    EXPECT_FALSE(isNew);
    EXPECT_TRUE(eng::logcapture::Contains("[SaveCurrentLevel]", eng::LogLevel::Warning));

    auto* settings = world.CreateGameObject("GameSettingManager")->AddComponent<sv::GameSettingManager>();
    sv::EpisodeNormalMode episode;
    episode.typeConstelation = TypeConstelation::Draco;
    episode.levelsData = {MakeLevel(TypeConstelation::Draco, 1), MakeLevel(TypeConstelation::Draco, 2)};
    settings->SetEpisode(episode);
    settings->SetLevel(episode.levelsData[1]);
    settings->SetCurrentSaveLevel(LevelSaveData{0, 0, 0, 3});  // the spawner's count of container chances

    // Each part has its own source: level 2 from the settings, 44 as the score passed in, three
    // stars because 44 reaches 0.8 of 55, and 3 chances from SetCurrentSaveLevel.
    EXPECT_EQ(save->SaveCurrentLevel(44, isNew, stars), (LevelSaveData{2, 44, 3, 3}));
    EXPECT_TRUE(isNew);
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(save->CurrentPlayerData().episodesCompleted, 1) << "level 2 is the episode's last";
}

// A win is on disk when it is recorded, not at the next pause or quit; a level the command line
// started that the save had not unlocked is played but not recorded; a debug run writes no save.
TEST_F(LoadSaveManagerTest, ARecordedWinIsOnDiskAtOnceUnlessNotRecordedOrDebug) {
    struct Case {
        const char* name;
        bool recordsLevels, debug;
        // The value expected after quitting, which can differ from the one right after the win.
        int starsOnDisk;  // -1: no file at all
    };
    const Case cases[] = {
        {"a win", true, false, 2},
        {"a locked level", false, false, 0},
        {"a debug run", true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left a file, which the new manager would load.
        fs::remove(SavePath());
        eng::World w;
        // The debug flag is set before the manager is created and cleared at the end of the case,
        // because it is static and would carry over into other tests.
        eng::Application::SetDebug(c.debug);
        auto* save = w.CreateGameObject("LoadSaveManager")->AddComponent<LoadSaveManager>();
        auto* settings = w.CreateGameObject("GameSettingManager")->AddComponent<sv::GameSettingManager>();
        w.Frame(1.0f / 60.0f);
        sv::EpisodeNormalMode episode;
        episode.typeConstelation = TypeConstelation::Draco;
        episode.levelsData = {MakeLevel(TypeConstelation::Draco, 1)};
        settings->SetEpisode(episode);
        settings->SetLevel(episode.levelsData[0]);
        save->SetRecordsLevels(c.recordsLevels);
        bool isNew = false;
        int stars = 0;
        // A debug run still returns the merged level; it differs only in what reaches the disk.
        // The score of 30 lies between 28 and 43 and so gives two stars.
        EXPECT_EQ(save->SaveCurrentLevel(30, isNew, stars).has_value(), c.recordsLevels);
        EXPECT_EQ(stars, 2) << "the stars of the play are shown either way";
        // Tells a missing file, -1, from a file that holds no stars, 0.
        auto starsOnDisk = [this] {
            return fs::exists(SavePath())
                       ? PlayerSaveData::FromJsonText(ReadFile(SavePath())).GetAllPlayerStars()
                       : -1;
        };
        // This is read before quitting, so a value of 2 can only come from the save made with the
        // win.
        EXPECT_EQ(starsOnDisk(), c.recordsLevels && !c.debug ? 2 : -1);
        w.SendApplicationQuit();
        // Quitting writes the record in the case of the locked level, which creates a file with 0
        // stars. The debug run still leaves no file.
        EXPECT_EQ(starsOnDisk(), c.starsOnDisk) << "after quitting";
        eng::Application::SetDebug(false);
    }
}

// Another copy writes the folder between this copy's saves (a copy that could not lock it, or one of
// an older game): every save merges what the other wrote, so that nothing of it is undone.
TEST_F(LoadSaveManagerTest, AnotherWritersProgressIsNeverUndone) {
    // Both copies begin from this record. It serves as the common base, against which each side's
    // spending and earning can be told apart.
    PlayerSaveData start;
    start.powerUpsRemaining = {{sv::PowerUpType::RowDestroy, 3}};
    start.highScoreEndless = 5;
    WriteFile(SavePath(), start.ToJsonText());
    LoadSaveManager* save = Start();
    bool isNew = false;
    int stars = 0;
    ASSERT_TRUE(save->SaveCurrentLevel(MakeLevel(TypeConstelation::Draco, 1), false, 40, 0, isNew, stars));
    // This copy goes from 3 to 1, while the other copy below goes from 3 to 2 without knowing of
    // it.
    save->AddPowerUps(sv::PowerUpType::RowDestroy, -2);  // two spent here, each saved

    // The other copy read `start` too, won the last level of Orion, spent one, earned one, ended a run on 6.
    PlayerSaveData other = start;
    // isNew is passed only because the call needs somewhere to put it; its value is not used here.
    other.MergeLevel(TypeConstelation::Orion, LevelSaveData{1, 50, 3, 0}, isNew);
    other.episodesCompleted = 1;
    other.AddPowerUps(sv::PowerUpType::RowDestroy, -1);
    other.AddPowerUps(sv::PowerUpType::AddBalls, 1);
    other.highScoreEndless = 6;
    // Its save merges this copy's writes, as this copy's merge takes in its own.
    WriteFile(
        SavePath(),
        PlayerSaveData::Merge(PlayerSaveData::FromJsonText(ReadFile(SavePath())), start, other).ToJsonText());

    // 7 lies above the other copy's 6, so the merged best has to come from this side.
    save->RaiseHighScore(7);
    ASSERT_TRUE(save->SavePlayerData());
    // Reads the file rather than the manager, to see what another copy would find. Both won
    // episodes must be in it.
    const PlayerSaveData file = PlayerSaveData::FromJsonText(ReadFile(SavePath()));
    EXPECT_TRUE(file.GetEpisode(TypeConstelation::Draco));
    EXPECT_TRUE(file.GetEpisode(TypeConstelation::Orion));
    // Both sides' spending counts against the common base: 3 - 2 - 1 = 0. Keeping one side's
    // number would give 1 or 2 and hand something back.
    EXPECT_EQ(file.PowerUpCount(sv::PowerUpType::RowDestroy), 0) << "no spend is ever given back";
    EXPECT_EQ(file.PowerUpCount(sv::PowerUpType::AddBalls), 1);
    EXPECT_EQ(file.highScoreEndless, 7);
    EXPECT_EQ(file.episodesCompleted, 1);
    // The manager has to take over what it merged; otherwise its next save would start from a
    // record without Orion.
    EXPECT_EQ(save->CurrentPlayerData(), file) << "the copy goes on from the merged record";

    // A lower best from the other copy never replaces a higher one; clearing it is the one way down.
    other = file;
    other.highScoreEndless = 3;
    WriteFile(SavePath(), other.ToJsonText());
    ASSERT_TRUE(save->SavePlayerData());
    EXPECT_EQ(PlayerSaveData::FromJsonText(ReadFile(SavePath())).highScoreEndless, 7);
    // The file is read with no SavePlayerData in between, so clearing has to write by itself. It
    // also has to get past the merge, which would otherwise keep the higher 7.
    save->ClearHighScore();
    EXPECT_EQ(PlayerSaveData::FromJsonText(ReadFile(SavePath())).highScoreEndless, 0);
}

TEST_F(LoadSaveManagerTest, HandWrittenFileInTheDocumentedLayoutLoads) {
    data.CopyFixture("save/hand_written.json", "save_data.json");
    LoadSaveManager* save = Start();
    const PlayerSaveData& record = save->CurrentPlayerData();

    EXPECT_EQ(record.highScoreEndless, 1234);
    ASSERT_EQ(record.powerUpsRemaining.size(), 2u);
    // The power-ups keep the order of the file, and an entry with a count of 0 is kept too.
    EXPECT_EQ(record.powerUpsRemaining[0], (sv::PowerUpStateData{sv::PowerUpType::SuperBall, 3}));
    EXPECT_EQ(record.powerUpsRemaining[1], (sv::PowerUpStateData{sv::PowerUpType::AddBalls, 0}));
    ASSERT_EQ(record.episodesData.size(), 2u);
    EXPECT_EQ(record.episodesData[0].epi, TypeConstelation::Tauro);
    EXPECT_EQ(record.episodesData[0].lvlComplete, (std::vector<LevelSaveData>{{1, 40, 2, 1}, {2, 55, 3, 0}}))
        << "a missing key leaves its field at zero";
    EXPECT_EQ(record.episodesData[1].epi, TypeConstelation::Orion);
    // An episode without any completed level is valid and stays in the record.
    EXPECT_TRUE(record.episodesData[1].lvlComplete.empty());
    EXPECT_EQ(record.episodesCompleted, 1);
    EXPECT_EQ(record.GetAllPlayerStars(), 5);
    // A readable file must not be set aside.
    EXPECT_TRUE(FilesStartingWith(data.path(), "save_data.json.unreadable").empty());
}

TEST_F(LoadSaveManagerTest, LevelsOutOfOrderAreFoundByNumber) {
    data.CopyFixture("save/levels_out_of_order.json", "save_data.json");
    LoadSaveManager* save = Start();
    auto episode = save->CurrentPlayerData().GetEpisode(TypeConstelation::Geminis);
    ASSERT_TRUE(episode);
    // Levels are looked up by lvlNum, not by their place in the list, so a missing level 2 is not
    // mistaken for its neighbour.
    EXPECT_EQ(episode->GetLevel(1), (LevelSaveData{1, 12, 1, 0}));
    EXPECT_EQ(episode->GetLevel(3), (LevelSaveData{3, 30, 2, 0}));
    EXPECT_FALSE(episode->GetLevel(2));
    // Availability goes by how many levels are completed: with two of them level 3 is open and
    // level 4 is not.
    EXPECT_TRUE(episode->IsLevelAvailable(3)) << "two levels completed, whichever they are";
    EXPECT_FALSE(episode->IsLevelAvailable(4));

    bool isNew = false;
    int stars = 0;
    // Level 1 is on record with 12 points, so 40 updates that entry where it stands. Level 2 is
    // new and goes to the end.
    save->SaveCurrentLevel(MakeLevel(TypeConstelation::Geminis, 1), false, 40, 0, isNew, stars);
    save->SaveCurrentLevel(MakeLevel(TypeConstelation::Geminis, 2), false, 20, 0, isNew, stars);
    EXPECT_TRUE(isNew);
    std::vector<int> order;
    for (const auto& level : save->CurrentPlayerData().episodesData.at(0).lvlComplete)
        order.push_back(level.lvlNum);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2})) << "merged in place, new levels appended";
}

// Compares the file byte for byte, so a changed key order, a space or a renamed key shows up at
// once.
TEST_F(LoadSaveManagerTest, WritesCompactJsonWithTheKeysInOrder) {
    LoadSaveManager* save = Start();
    PlayerSaveData record;
    record.highScoreEndless = 870;
    // SuperBall is 1 and RowDestroy is 2. They are listed the other way round to show that the
    // list is written in its own order and not sorted.
    record.powerUpsRemaining = {{sv::PowerUpType::RowDestroy, 2}, {sv::PowerUpType::SuperBall, 0}};
    save->SetCurrentPlayerData(record);
    bool isNew = false;
    int stars = 0;
    // 33 points lie between 28 and 43 and give the two stars in the text below. The level is
    // passed as the episode's last, which gives the one completed episode.
    save->SaveCurrentLevel(MakeLevel(TypeConstelation::Cygnus, 1), true, 33, 4, isNew, stars);
    ASSERT_TRUE(save->SavePlayerData());

    const std::string written = ReadFile(SavePath());
    EXPECT_EQ(
        written,
        R"({"highScoreEndless":870,"powerUpsRemaining":[{"type":2,"count":2},{"type":1,"count":0}],)"
        R"("episodesData":[{"epi":32,"lvlComplete":[{"lvlNum":1,"score":33,"stars":2,"itemObsGet":4}]}],)"
        R"("episodesCompleted":1})");
    // An empty record still writes all four keys.
    EXPECT_EQ(PlayerSaveData{}.ToJsonText(),
              R"({"highScoreEndless":0,"powerUpsRemaining":[],"episodesData":[],"episodesCompleted":0})");

    const PlayerSaveData kept = save->CurrentPlayerData();
    // The record in memory is emptied first, so the comparison can succeed only with what the file
    // gives back.
    save->SetCurrentPlayerData({});
    EXPECT_TRUE(save->LoadPlayerData());
    EXPECT_EQ(save->CurrentPlayerData(), kept) << "what the game writes reads back";
}

// Makes the write fail in different ways and checks that the old file is unchanged, that the
// failure is logged and that nothing else stays in the folder.
TEST_F(LoadSaveManagerTest, FailedWriteLeavesTheOldFileIntact) {
    struct Blocker {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture anything and get the
        // folder as an argument.
        void (*block)(const fs::path& folder);
    };
    // A file-size limit stops the write even for the superuser; the signal it raises is ignored.
    struct rlimit unlimited {};
    // Keeps the limit in force before the test, to be put back after each failed write.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // By default this signal ends the process. Once it is ignored, a write past the limit returns
    // an error that the save code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<Blocker> blockers = {
        {"temporary file cannot be written",
         [](const fs::path&) {
             // The current limits are read first so that the hard limit stays as it is. Lowering
             // just the soft limit allows it to be raised again without special rights.
             struct rlimit tiny {};
             ::getrlimit(RLIMIT_FSIZE, &tiny);
             // 16 bytes are fewer than any save text needs, since the four keys alone take more.
             tiny.rlim_cur = 16;
             ::setrlimit(RLIMIT_FSIZE, &tiny);
         }},
    };
    if (::geteuid() != 0)  // permissions do not stop the superuser
        blockers.push_back({"read-only folder", [](const fs::path& folder) {
                                // Without write permission on the folder no file can be created or
                                // renamed in it, while the old file stays readable.
                                fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                            }});
    for (const Blocker& b : blockers) {
        SCOPED_TRACE(b.what);
        const fs::path folder = data.path() / b.what;
        fs::create_directories(folder);
        const std::string old =
            R"({"highScoreEndless":5,"powerUpsRemaining":[],"episodesData":[],"episodesCompleted":0})";
        WriteFile(folder / "save_data.json", old);
        eng::Application::SetPersistentDataPath(folder.string());
        eng::World w;
        auto* save = w.CreateGameObject("save")->AddComponent<LoadSaveManager>();
        // The manager must have loaded the old file before the folder is blocked, so that the
        // later failure concerns the write alone.
        ASSERT_EQ(save->CurrentPlayerData().highScoreEndless, 5);
        PlayerSaveData newer;
        newer.highScoreEndless = 900;
        save->SetCurrentPlayerData(newer);
        // The block is the last step before the save, because the setup above has to write files
        // itself.
        b.block(folder);
        eng::logcapture::Clear();

        EXPECT_FALSE(save->SavePlayerData());
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        // The folder gets its permissions back here because TempFolder does so for its top folder
        // alone and could not empty this one.
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(ReadFile(folder / "save_data.json"), old);
        EXPECT_TRUE(eng::logcapture::Contains(
            "No se puede guardar estado de jugador en: " + (folder / "save_data.json").string(),
            eng::LogLevel::Warning));
        // The success message must not appear along with the warning.
        EXPECT_FALSE(eng::logcapture::Contains("Se guarda estado de jugador"));
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename(), "save_data.json") << "no temporary file is left behind";
    }
}

// Covers files that cannot be used as a whole. They are renamed rather than overwritten, so the
// player's data is still there after the game has saved again.
TEST_F(LoadSaveManagerTest, UnreadableFileIsKeptAsideBeforeItCouldBeOverwritten) {
    struct Case {
        const char* what;
        std::string content;
    };
    // The last two are balanced brackets and so well-formed JSON, but nested too deep to be
    // accepted. In the final case highScoreEndless is readable, yet it is not taken over, because
    // the depth rules out the whole file.
    const std::vector<Case> cases = {
        {"cut short", ReadFile(svtest::FixturePath("save/cut_short.json"))},
        {"not an object", "[1,2,3]"},
        {"empty", ""},
        {"not JSON at all", "save"},
        {"nested a hundred thousand deep", std::string(100000, '[') + std::string(100000, ']')},
        {"nested deep inside a field",
         R"({"highScoreEndless":7,"episodesData":)" + std::string(1000, '[') + std::string(1000, ']') + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a folder of its own, so exactly one file set aside is expected in it.
        const fs::path folder = data.path() / c.what;
        fs::create_directories(folder);
        WriteFile(folder / "save_data.json", c.content);
        eng::Application::SetPersistentDataPath(folder.string());
        eng::logcapture::Clear();
        eng::World w;
        auto* save = w.CreateGameObject("save")->AddComponent<LoadSaveManager>();

        EXPECT_EQ(save->CurrentPlayerData(), PlayerSaveData{}) << "the record stays as it was";
        const auto aside = FilesStartingWith(folder, "save_data.json.unreadable-");
        // An assertion, since the lines below use the first element.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), c.content);
        // The file was moved and not copied, so the next save finds its name free.
        EXPECT_FALSE(fs::exists(folder / "save_data.json"));
        EXPECT_TRUE(eng::logcapture::Contains((folder / "save_data.json").string(), eng::LogLevel::Warning));
        // Two warnings are looked for by path, so the log tells both which file failed and where
        // it was kept.
        EXPECT_TRUE(eng::logcapture::Contains(aside[0].string(), eng::LogLevel::Warning));

        EXPECT_TRUE(save->SavePlayerData());
        EXPECT_EQ(ReadFile(aside[0]), c.content) << "the next save leaves the kept copy alone";
    }
}

/// How many warnings hold `text`.
int WarningsWith(const std::string& text) {
    // Counts entries instead of asking whether there is one, so tests can also require that a
    // warning is not repeated.
    int n = 0;
    for (const auto& e : eng::logcapture::Entries())
        if (e.level == eng::LogLevel::Warning && e.text.find(text) != std::string::npos) ++n;
    return n;
}

// Unlike the files above, these can be parsed and merely hold single values that do not fit. Such
// a value is treated as missing, one warning names it, and the file stays in place.
TEST_F(LoadSaveManagerTest, AFieldThatCannotBeReadIsMissingAndTheRestIsKept) {
    struct Case {
        const char* what;
        std::string content;
        PlayerSaveData expected;
        const char* warning;  // nullptr: none
    };
    PlayerSaveData oneLevel;
    oneLevel.episodesData = {{TypeConstelation::Tauro, {{1, 40, 2, 0}}}};
    oneLevel.episodesCompleted = 1;
    // With stars of 2.5 only that field falls back to 0; the score of 40 beside it is kept.
    PlayerSaveData noStars = oneLevel;
    noStars.episodesData[0].lvlComplete[0].stars = 0;
    // Expected wherever the unreadable value stands ahead of episodesCompleted: 2, which shows
    // that reading goes on after the failure.
    PlayerSaveData onlyCompleted;
    onlyCompleted.episodesCompleted = 2;
    // How much is lost depends on where the value stands. A bad score costs the score, but an
    // entry that is no object is dropped whole, and so is an episode whose epi cannot be read,
    // since nothing would say which episode it is.
    const std::vector<Case> cases = {
        {"whole-number floats",
         R"({"episodesData":[{"epi":1.0,"lvlComplete":[{"lvlNum":1,"score":40.0,"stars":2.0}]}],)"
         R"("episodesCompleted":1.0})",
         oneLevel, nullptr},
        {"a float with a fraction",
         R"({"episodesData":[{"epi":1,"lvlComplete":[{"lvlNum":1,"score":40,"stars":2.5}]}],)"
         R"("episodesCompleted":1})",
         noStars, "save_data.json: episodesData[0].lvlComplete[0].stars: 2.5 is not a whole number"},
        {"a text for a number", ReadFile(svtest::FixturePath("save/wrong_kind.json")), PlayerSaveData{},
         "save_data.json: highScoreEndless: expected a whole number, found \"a lot\""},
        {"a number beyond an int", R"({"highScoreEndless":99999999999,"episodesCompleted":2})", onlyCompleted,
         "save_data.json: highScoreEndless: 99999999999 is not a whole number"},
        {"a number beyond any number", R"({"highScoreEndless":1e400,"episodesCompleted":2})", onlyCompleted,
         "save_data.json: highScoreEndless: expected a whole number, found \"1e400\""},
        {"a huge number in a level",
         R"({"episodesData":[{"epi":1,"lvlComplete":[{"lvlNum":1,"score":-1e999,"stars":2}]}],)"
         R"("episodesCompleted":2})",
         [] {
             // The score is dropped to 0 while the level keeps its number and its 2 stars.
             PlayerSaveData kept;
             kept.episodesData = {{TypeConstelation::Tauro, {{1, 0, 2, 0}}}};
             kept.episodesCompleted = 2;
             return kept;
         }(),
         "save_data.json: episodesData[0].lvlComplete[0].score"},
        {"an object for a list", R"({"powerUpsRemaining":{"type":1},"episodesCompleted":2})", onlyCompleted,
         "save_data.json: powerUpsRemaining: expected a list"},
        {"a number for a record",
         R"({"episodesData":[7,{"epi":1,"lvlComplete":[{"lvlNum":1,"score":40,"stars":2}]}],)"
         R"("episodesCompleted":1})",
         oneLevel, "save_data.json: episodesData[0]: expected an object, found 7"},
        {"a list for an enumeration", R"({"episodesData":[{"epi":[1]}],"episodesCompleted":2})",
         onlyCompleted, "save_data.json: episodesData[0].epi: expected a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(SavePath(), c.content);
        // The cases share one path, so warnings from the previous one would spoil the count.
        eng::logcapture::Clear();
        eng::World w;
        auto* save = w.CreateGameObject("save")->AddComponent<LoadSaveManager>();
        EXPECT_EQ(save->CurrentPlayerData(), c.expected);
        if (c.warning) {
            // The count must be exactly one: the warning is given, and given once.
            EXPECT_EQ(WarningsWith(c.warning), 1);
        }
        EXPECT_TRUE(FilesStartingWith(data.path(), "save_data.json.unreadable").empty())
            << "the file is kept";
    }
}

// Here the values are whole numbers but outside their range. Quantities are clamped to the nearest
// limit, while entries whose identity is invalid are dropped, as no limit could say which
// power-up, level or episode was meant.
TEST_F(LoadSaveManagerTest, ValuesOutOfRangeAreClampedOrDroppedWithOneWarningNamingTheField) {
    WriteFile(
        SavePath(),
        R"({"highScoreEndless":-5,"powerUpsRemaining":[{"type":2,"count":2147483647},{"type":1,"count":-3},)"
        R"({"type":7,"count":1},{"type":0,"count":4}],"episodesData":[)"
        R"({"epi":1,"lvlComplete":[{"lvlNum":1,"score":-1,"stars":99},{"lvlNum":2,"score":5,"stars":2147483647},)"
        R"({"lvlNum":0,"score":5,"stars":1},{"lvlNum":3,"score":5,"stars":-2,"itemObsGet":-4}]},)"
        R"({"epi":999,"lvlComplete":[{"lvlNum":1,"stars":3}]},{"epi":0}],"episodesCompleted":-7})");
    LoadSaveManager* save = Start();
    const PlayerSaveData& record = save->CurrentPlayerData();
    EXPECT_EQ(record.highScoreEndless, 0);
    // 2147483647 is cut to 9999 and -3 raised to 0. The entries of type 7 and 0 are gone.
    EXPECT_EQ(record.powerUpsRemaining,
              (std::vector<sv::PowerUpStateData>{{sv::PowerUpType::RowDestroy, 9999},
                                                 {sv::PowerUpType::SuperBall, 0}}));
    ASSERT_EQ(record.episodesData.size(), 1u);
    // Stars of 99 become 3, and negative values become 0. The entry with lvlNum 0 is dropped,
    // which leaves levels 1, 2 and 3.
    EXPECT_EQ(record.episodesData[0].lvlComplete,
              (std::vector<LevelSaveData>{{1, 0, 3, 0}, {2, 5, 3, 0}, {3, 5, 0, 0}}));
    // 3 + 3 + 0, counted after the clamping.
    EXPECT_EQ(record.GetAllPlayerStars(), 6);
    EXPECT_EQ(record.episodesCompleted, 0);
    for (const char* field :
         {"highScoreEndless: -5 fuera de 0..", "powerUpsRemaining[0].count: 2147483647 fuera de 0..9999",
          "powerUpsRemaining[1].count: -3", "powerUpsRemaining[2].type: 7 no es un power-up",
          "powerUpsRemaining[3].type: 0", "episodesData[0].lvlComplete[0].score: -1",
          "episodesData[0].lvlComplete[0].stars: 99 fuera de 0..3",
          "episodesData[0].lvlComplete[1].stars: 2147483647",
          "episodesData[0].lvlComplete[2].lvlNum: 0 no es un nivel",
          "episodesData[0].lvlComplete[3].stars: -2", "episodesData[0].lvlComplete[3].itemObsGet: -4",
          "episodesData[1].epi: 999 no es un episodio", "episodesData[2].epi: 0",
          "episodesCompleted: -7 fuera de 0..49"})
        EXPECT_EQ(WarningsWith(std::string("save_data.json: ") + field), 1) << field;

    // What the checked record writes passes the same checks without a word.
    ASSERT_TRUE(save->SavePlayerData());
    // Cleared so that the count below covers just the second reading. FromJsonText gives the same
    // warnings as a load, so none may appear for a record that was already checked.
    eng::logcapture::Clear();
    EXPECT_EQ(PlayerSaveData::FromJsonText(ReadFile(SavePath())), record);
    EXPECT_EQ(WarningsWith("save_data.json"), 0);
}

TEST_F(LoadSaveManagerTest, RepeatedEntriesAreMergedAtLoadAndWrittenOnce) {
    WriteFile(
        SavePath(),
        R"({"powerUpsRemaining":[{"type":2,"count":3},{"type":1,"count":1},{"type":2,"count":3}],)"
        R"("episodesData":[{"epi":1,"lvlComplete":[{"lvlNum":1,"score":10,"stars":1,"itemObsGet":2}]},)"
        R"({"epi":2,"lvlComplete":[]},)"
        R"({"epi":1,"lvlComplete":[{"lvlNum":1,"score":30,"stars":2},{"lvlNum":2,"score":5,"stars":1}]}]})");
    LoadSaveManager* save = Start();
    const PlayerSaveData& record = save->CurrentPlayerData();
    // The two RowDestroy entries of 3 become one of 6, in the place of the first.
    EXPECT_EQ(record.powerUpsRemaining, (std::vector<sv::PowerUpStateData>{{sv::PowerUpType::RowDestroy, 6},
                                                                           {sv::PowerUpType::SuperBall, 1}}))
        << "the sum, as the inventory counted both";
    ASSERT_EQ(record.episodesData.size(), 2u);
    // Level 1 appears twice and the best value of each field is kept: 30 points and 2 stars from
    // the later entry, 2 chances from the earlier one.
    EXPECT_EQ(record.episodesData[0].lvlComplete, (std::vector<LevelSaveData>{{1, 30, 2, 2}, {2, 5, 1, 0}}))
        << "the best of each level";
    EXPECT_EQ(record.GetAllPlayerStars(), 3);
    EXPECT_EQ(WarningsWith("save_data.json: powerUpsRemaining: el power-up 2 aparece dos veces"), 1);

    ASSERT_TRUE(save->SavePlayerData());
    const std::string written = ReadFile(SavePath());
    // The first search finds the opening brace of the merged entry and the second the last
    // "type":2, one character further on. They match only if no later entry of that type follows.
    EXPECT_EQ(written.find(R"({"type":2,"count":6})"), written.rfind(R"("type":2)") - 1) << written;
    save->SetCurrentPlayerData({});
    ASSERT_TRUE(save->LoadPlayerData());
    // Had both entries been written again beside the sum, the count would grow with each start.
    EXPECT_EQ(save->CurrentPlayerData().powerUpsRemaining[0].count, 6)
        << "the next start loads the same count";
}

// The load cannot know how many levels an episode has, so such numbers pass at first.
// CheckLevelNumbers makes up for it once the episodes are known.
TEST_F(LoadSaveManagerTest, LevelNumbersBeyondTheirEpisodeAreDroppedOnceTheLevelFileIsRead) {
    WriteFile(SavePath(),
              R"({"episodesData":[{"epi":1,"lvlComplete":[{"lvlNum":2,"stars":3},{"lvlNum":7,"stars":3}]},)"
              R"({"epi":5,"lvlComplete":[{"lvlNum":40,"stars":1}]}],"episodesCompleted":9})");
    LoadSaveManager* save = Start();
    sv::EpisodeNormalMode tauro;
    tauro.typeConstelation = TypeConstelation::Tauro;
    tauro.levelsData = {MakeLevel(TypeConstelation::Tauro, 1), MakeLevel(TypeConstelation::Tauro, 2),
                        MakeLevel(TypeConstelation::Tauro, 3)};
    eng::logcapture::Clear();
    // The list holds Tauro alone, with three levels: level 7 is dropped and level 2 kept. Episode
    // 5 is not in the list, so its level 40 cannot be judged.
    save->CheckLevelNumbers({tauro});
    const PlayerSaveData& record = save->CurrentPlayerData();
    EXPECT_EQ(record.episodesData[0].lvlComplete, (std::vector<LevelSaveData>{{2, 0, 3, 0}}));
    EXPECT_EQ(record.episodesData[1].lvlComplete.size(), 1u)
        << "an episode the level file lacks is left alone";
    // With one episode passed in, the range is 0..1 and the saved 9 is cut to 1.
    EXPECT_EQ(record.episodesCompleted, 1);
    EXPECT_EQ(WarningsWith("save_data.json: episodesData[0].lvlComplete: el episodio no tiene nivel 7"), 1);
    EXPECT_EQ(WarningsWith("save_data.json: episodesCompleted: 9 fuera de 0..1"), 1);
}

TEST(PowerUpCounts, EveryAdditionSaturates) {
    struct Case {
        int count, add, expected;
    };
    // The results stay within 0 and 9999. Adding 1 to 2147483647 in int would overflow, so the sum
    // has to be formed with that in mind. The smallest int is written as -2147483647 - 1 because
    // 2147483648 does not fit an int literal.
    for (const Case& c : {Case{3, 2, 5}, Case{9998, 5, 9999}, Case{2147483647, 1, 9999}, Case{3, -5, 0},
                          Case{0, -2147483647 - 1, 0}, Case{-7, 2, 0}})
        EXPECT_EQ(sv::PowerUpStateData::AddCount(c.count, c.add), c.expected) << c.count << " + " << c.add;
    // These stars are set directly and so bypass the clamping to 3 done at load. Two of them
    // exceed int, and the sum stops at its maximum.
    sv::EpisodeSaveData episode{TypeConstelation::Tauro, {{1, 0, 2147483647, 0}, {2, 0, 2147483647, 0}}};
    EXPECT_EQ(episode.GetAllStarsCount(), 2147483647) << "a sum of stars never overflows";
}

TEST_F(LoadSaveManagerTest, PauseSavesResumeReloadsAndQuitSaves) {
    LoadSaveManager* save = Start();
    PlayerSaveData record;
    record.highScoreEndless = 10;
    save->SetCurrentPlayerData(record);

    // Pausing writes the record without any call to SavePlayerData.
    world.SendApplicationPause(true);
    EXPECT_EQ(PlayerSaveData::FromJsonText(ReadFile(SavePath())).highScoreEndless, 10);

    // The file is the record as it was at the pause; a resume reads it back.
    WriteFile(SavePath(), R"({"highScoreEndless":11})");
    // The file was changed during the pause, so 11 in memory shows that the resume read it again.
    world.SendApplicationPause(false);
    EXPECT_EQ(save->CurrentPlayerData().highScoreEndless, 11);

    record.highScoreEndless = 12;
    save->SetCurrentPlayerData(record);
    world.SendApplicationQuit();
    // 12 was set in memory alone, so it can only have reached the file through the quit.
    EXPECT_EQ(PlayerSaveData::FromJsonText(ReadFile(SavePath())).highScoreEndless, 12);
}

// A resume normally reloads the file, but after a failed save the file is older than the memory.
// Reloading would then lose the 250 and bring back 100.
TEST_F(LoadSaveManagerTest, ResumeAfterAFailedPauseKeepsTheNewerRecord) {
    WriteFile(SavePath(), R"({"highScoreEndless":100})");
    LoadSaveManager* save = Start();
    PlayerSaveData newer = save->CurrentPlayerData();
    newer.highScoreEndless = 250;
    save->SetCurrentPlayerData(newer);
    // A folder under the temporary file's name makes opening that file for writing fail, even for
    // the superuser.
    fs::create_directory(data.path() / "save_data.json.tmp");  // the pause's write fails

    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    EXPECT_EQ(save->CurrentPlayerData().highScoreEndless, 250);

    fs::remove(data.path() / "save_data.json.tmp");
    // With the obstacle gone, the next pause writes the record that was kept in memory.
    world.SendApplicationPause(true);
    EXPECT_EQ(PlayerSaveData::FromJsonText(ReadFile(SavePath())).highScoreEndless, 250);
}

TEST(LoadSaveManagerTerms, AcceptanceLivesInThePreferences) {
    eng::Preferences::Instance().CloseFile();
    eng::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(LoadSaveManager::IsTermUsesCheck());
    // A value other than 1 is stored first, to show that the mere presence of the key is not
    // enough.
    eng::PlayerPrefs::SetInt("TERM_USES_CHECK", 2);
    EXPECT_FALSE(LoadSaveManager::IsTermUsesCheck()) << "only the value 1 is an acceptance";
    LoadSaveManager::CheckTermUses();
    EXPECT_TRUE(LoadSaveManager::IsTermUsesCheck());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TERM_USES_CHECK"), 1);
    // The preferences are shared by the whole process, so the acceptance is removed again for
    // later tests.
    eng::PlayerPrefs::DeleteAll();
}

}  // namespace
