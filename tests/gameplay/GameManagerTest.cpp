/*
 * Checks how the level controller chooses a level, sorts its block records into rows, numbers
 * stages and opens or closes play. A test first puts its level files in place, since the
 * controller loads them when it starts, then calls Build, which makes the services and the
 * controller and runs one frame. Settings that must be known at the start go through Build's
 * `prepare`. After that the test calls the controller or runs frames, while small probe components
 * record the events it sends. Random seed, input and debug flag are shared by the process, so the
 * fixture sets them around each test.
 */
#include "gameplay/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/Events.h"
#include "core/LoadSceneManager.h"
#include "data/FixtureResources.h"
#include "data/GameSettingManager.h"
#include "data/RemoteSettingManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"

namespace {

using sv::GameManager;
using sv::TypeConstelation;

constexpr float kFrame = 1.0f / 60.0f;

// The coordinates are text with a decimal comma, as in the level files, so a test decides exactly
// what the controller has to parse: "0,45" is 0.45.
sv::BlockData Record(const char* cell, const char* x, const char* y,
                     sv::CellType type = sv::CellType::Block) {
    sv::BlockData b;
    b.blockType = type;
    b.posCell = cell;
    b.posX = x;
    b.posY = y;
    return b;
}

// Keeps every fade value in the order sent, so a test can tell a single jump to 0 from a tween
// that passes through values on its way.
struct FadeProbe : eng::Component {
    std::vector<float> values;
    void Listen(float v) { values.push_back(v); }
};

// Counts completions instead of keeping a flag, so that a level completing twice would show.
struct CompleteProbe : eng::Component {
    int completed = 0;
    void OnComplete() { ++completed; }
};

// A gameplay scene with the services the level controller reads, built in their execution order.
class GameManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes the random order of the pool the same on every run.
        eng::Random::InitState(1234);
        eng::Input::Reset();
        // The controller leaves for the main menu when it has nothing to play, so an empty scene
        // of that name must exist.
        world.RegisterScene("MainMenu", [](eng::World&) {});
    }
    void TearDown() override {
        // One test turns the debug flag on; left on, it would give the space key its debug effect
        // in later tests.
        eng::Application::SetDebug(false);
        eng::Input::Reset();
    }

    /// Builds the scene; `prepare` sets the selection and settings before the controller starts.
    void Build(sv::GameMode mode, const std::function<void(sv::GameSettingManager&)>& prepare = {}) {
        // Everything is captured by reference, `prepare` included, so the scene may be built only
        // while this call is running, as BuildNow does below.
        world.RegisterScene("Gameplay", [&](eng::World& w) {
            w.CreateGameObject("loader")->AddComponent<sv::LoadSceneManager>();
            auto* settings = w.CreateGameObject("settings")->AddComponent<sv::GameSettingManager>();
            settings->SwitchMode(mode);
            remote = w.CreateGameObject("remote")->AddComponent<sv::RemoteSettingManager>();
            auto* scene = w.CreateGameObject("scene");
            auto* controllerObject = w.CreateGameObject("GameManager", scene);
            // The controller stands one unit below the origin so that its own frame and the
            // world's differ, which the star test relies on.
            controllerObject->transform().SetPosition({0, -1, 0});
            controller = controllerObject->AddComponent<GameManager>();
            fade = w.CreateGameObject("hud", scene)->AddComponent<FadeProbe>();
            // Connected before the controller starts, because the first level sends its fade value
            // during that start.
            controller->OnStartLevelShowFadeUpdate.Add(fade, &FadeProbe::Listen);
            // Comes last, so `remote` and `controller` are already set and a test's `prepare` can
            // change them before they start.
            if (prepare) prepare(*settings);
        });
        world.BuildNow("Gameplay");
        world.Frame(kFrame);  // Start of every component
    }
    // Steps whole frames until the time is covered, so it can pass the time asked for by about a
    // frame. Tests leave a margin around each moment they check.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Frame(kFrame);
    }
    static sv::LevelNormalMode NormalLevel(int nivel, std::vector<sv::BlockData> blocks) {
        sv::LevelNormalMode level;
        level.nivel = nivel;
        level.stateLevel.typeConstelation = TypeConstelation::Orion;
        level.stateLevel.blockData = std::move(blocks);
        return level;
    }
    // Reduces the grid to cell names, keeping the controller's order of rows and of blocks within
    // a row.
    static std::vector<std::vector<std::string>> RowCells(const GameManager& gm) {
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : gm.BlockDatasGrid()) {
            rows.emplace_back();
            for (const auto& b : row) rows.back().push_back(b.posCell);
        }
        return rows;
    }

    eng::World world;
    GameManager* controller = nullptr;
    sv::RemoteSettingManager* remote = nullptr;
    FadeProbe* fade = nullptr;
};

TEST_F(GameManagerTest, EndlessPoolHoldsEachPlayableLevelOnceGroupedByDifficulty) {
    svtest::FixtureResources fixture("endless");
    Build(sv::GameMode::Endless);
    // The controller drew a level from the pool when it started, so the pool is loaded again to
    // see it whole.
    controller->LoadAllConstelationData();
    const auto& pool = controller->CollectionLevesPool();
    ASSERT_EQ(pool.size(), 6u) << "Virgo has no blocks and never enters the pool";
    std::set<TypeConstelation> seen;
    for (size_t i = 0; i < pool.size(); ++i) {
        seen.insert(pool[i].typeConstelation);
        if (i > 0) {
            EXPECT_LE(pool[i - 1].typeDifficulty, pool[i].typeDifficulty);
        }
    }
    // Six entries and six different constelations together prove that none is in the pool twice.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_FALSE(seen.count(TypeConstelation::Virgo));

    // The Easy levels come in random order: some seed gives another order than the file's.
    std::set<std::vector<TypeConstelation>> orders;
    // Three Easy levels can stand in six orders, and a single seed may happen to give the file's
    // own. Eight seeds are tried, and two different orders among them are enough.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        eng::Random::InitState(seed);
        controller->LoadAllConstelationData();
        std::vector<TypeConstelation> easy;
        for (const auto& l : controller->CollectionLevesPool())
            if (l.typeDifficulty == sv::TypeDifficulty::Easy) easy.push_back(l.typeConstelation);
        orders.insert(easy);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(GameManagerTest, EndlessDrawOrderAndStageNumbersAcrossRefills) {
    svtest::FixtureResources fixture("endless");
    Build(sv::GameMode::Endless);
    // The first level was drawn when the controller started.
    EXPECT_EQ(controller->IndexLevelRun(), 1);
    // The set starts with the level drawn at the start. It holds three names after two more draws
    // only if none of them was repeated.
    std::set<TypeConstelation> easy{controller->CurrentLevel().typeConstelation};
    for (int stage = 2; stage <= 3; ++stage) {
        auto level = controller->GetNextLevel();
        ASSERT_TRUE(level);
        EXPECT_EQ(level->typeDifficulty, sv::TypeDifficulty::Easy);
        EXPECT_EQ(controller->IndexLevelRun(), stage);
        easy.insert(level->typeConstelation);
    }
    EXPECT_EQ(easy, (std::set<TypeConstelation>{TypeConstelation::Tauro, TypeConstelation::Cancer,
                                                TypeConstelation::Escorpio}));

    // Every Easy level has been played: they come back and the stage count runs on.
    auto again = controller->GetNextLevel();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->typeDifficulty, sv::TypeDifficulty::Easy);
    EXPECT_EQ(controller->IndexLevelRun(), 4);

    // Use up the pool (2 Easy left, 2 Medium, 1 Hard): when it is empty it is refilled and the
    // count restarts at 1.
    controller->SetCurrentDifficulty(1);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(controller->GetNextLevel()->typeDifficulty, sv::TypeDifficulty::Medium);
    controller->SetCurrentDifficulty(2);
    EXPECT_EQ(controller->GetNextLevel()->typeConstelation, TypeConstelation::Leo);
    controller->SetCurrentDifficulty(0);
    for (int i = 0; i < 2; ++i) controller->GetNextLevel();
    EXPECT_EQ(controller->IndexLevelRun(), 9);
    EXPECT_TRUE(controller->CollectionLevesPool().empty());
    // The refill brings back all six levels and this draw takes one, so five remain and the count
    // is 1 again.
    auto fresh = controller->GetNextLevel();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(controller->IndexLevelRun(), 1);
    EXPECT_EQ(controller->CollectionLevesPool().size(), 5u);
}

TEST_F(GameManagerTest, MissingDifficultyTakesTheNearestLowerFirst) {
    svtest::FixtureResources fixture("endless_gap");  // one Hard (Orion) and one Easy (OsaMayor)
    Build(sv::GameMode::Endless);
    // The start already took one of the two levels, so the pool is filled again before the order
    // is checked.
    controller->LoadAllConstelationData();
    controller->SetCurrentDifficulty(1);
    EXPECT_EQ(controller->GetNextLevel()->typeConstelation, TypeConstelation::OsaMayor);
    // Medium is still missing and the only Easy level has just been drawn, so the search goes up
    // to Hard.
    EXPECT_EQ(controller->GetNextLevel()->typeConstelation, TypeConstelation::Orion);
}

TEST_F(GameManagerTest, NoPlayableLevelReturnsToTheMainMenu) {
    svtest::FixtureResources fixture("no-such-folder");
    // The log capture is shared between tests; an earlier message could otherwise satisfy the
    // check below.
    eng::logcapture::Clear();
    Build(sv::GameMode::Endless);
    EXPECT_TRUE(
        eng::logcapture::Contains("statesLevels no tiene ningún nivel jugable", eng::LogLevel::Error));
    EXPECT_EQ(sv::LoadSceneManager::Instance()->CurrentScene(), sv::LoadSceneManager::Scenes::MainMenu);
    // The loader already names the main menu; one more frame lets the world carry out the change.
    world.Frame(kFrame);
    EXPECT_EQ(world.activeScene(), "MainMenu");
}

TEST_F(GameManagerTest, NormalLevelWithoutBlocksIsRefused) {
    svtest::FixtureResources fixture("good");
    eng::logcapture::Clear();
    // The level is selected but empty, so the controller must refuse it at its start, with a
    // warning and a return to the menu.
    Build(sv::GameMode::Normal, [](sv::GameSettingManager& s) { s.SetLevel(NormalLevel(4, {})); });
    EXPECT_TRUE(
        eng::logcapture::Contains("El nivel no tiene bloques: NINGUNO[nivel 4]", eng::LogLevel::Warning));
    EXPECT_EQ(sv::LoadSceneManager::Instance()->CurrentScene(), sv::LoadSceneManager::Scenes::MainMenu);
    EXPECT_FALSE(controller->CheckValidPlay());
}

TEST_F(GameManagerTest, RecordsSortIntoRowsByExactYThenByX) {
    svtest::FixtureResources fixture("good");
    Build(sv::GameMode::Normal, [](sv::GameSettingManager& s) {
        s.SetLevel(NormalLevel(
            5, {Record("2C", "1,365", "0,45"), Record("3A", "-2,73", "0"), Record("2A", "-2,73", "0,45"),
                Record("3D", "0", "0"), Record("1B", "-2,275", "0,9"), Record("3B", "-2,275", "0")}));
    });
    // The lowest Y comes first: 0 gives row 3, 0.45 row 2 and 0.9 row 1. Within a row X rises, so
    // "3A" at -2.73 stands before "3B" at -2.275 and "3D" at 0, whatever the order of the records.
    EXPECT_EQ(RowCells(*controller),
              (std::vector<std::vector<std::string>>{{"3A", "3B", "3D"}, {"2A", "2C"}, {"1B"}}));
    EXPECT_EQ(controller->BlockLeft(), 6);
    EXPECT_EQ(controller->CurrentLowerY(), 0.0f);
    EXPECT_EQ(controller->IndexCurrentRow(), 0);
    EXPECT_EQ(controller->IndexLevelRun(), 5) << "the stage of a Normal level is its number";
    controller->NextRowIndex();
    EXPECT_EQ(controller->IndexCurrentRow(), 1);
}

TEST_F(GameManagerTest, RecordsSharingOneYMakeOneRow) {
    svtest::FixtureResources fixture("good");
    Build(sv::GameMode::Normal, [](sv::GameSettingManager& s) {
        s.SetLevel(NormalLevel(1, {Record("5M", "2,73", "-0,9"), Record("5A", "-2,73", "-0,9"),
                                   Record("5F", "-0,455", "-0,9")}));
    });
    EXPECT_EQ(RowCells(*controller), (std::vector<std::vector<std::string>>{{"5A", "5F", "5M"}}));
    // Compared exactly, so the text "-0,9" must parse to the very float that -0.9f is.
    EXPECT_EQ(controller->CurrentLowerY(), -0.9f);
}

TEST_F(GameManagerTest, TestBlockLimitKeepsTheFirstBlocksInRowOrder) {
    svtest::FixtureResources fixture("good");
    Build(sv::GameMode::Normal, [this](sv::GameSettingManager& s) {
        // The limit is applied after sorting. "1A" comes first in the list but has the highest Y,
        // so it is the one dropped, and the blocks left count only the two that remain.
        controller->testBlockLimit = 2;
        s.SetLevel(NormalLevel(
            1, {Record("1A", "-2,73", "0,9"), Record("3A", "-2,73", "0"), Record("2A", "-2,73", "0,45")}));
    });
    EXPECT_EQ(RowCells(*controller), (std::vector<std::vector<std::string>>{{"3A"}, {"2A"}}));
    EXPECT_EQ(controller->BlockLeft(), 2);
}

TEST_F(GameManagerTest, TestConstelationPlaysThatPoolLevelInAnyMode) {
    svtest::FixtureResources fixture("good");
    Build(sv::GameMode::Normal, [this](sv::GameSettingManager& s) {
        controller->testConstelation = TypeConstelation::Draco;
        s.SetLevel(NormalLevel(2, {Record("1A", "-2,73", "0")}));
    });
    EXPECT_EQ(controller->CurrentLevel().typeConstelation, TypeConstelation::Draco);
    // The selected level is number 2, but the test constelation is taken from the pool, so the
    // stage counts draws and is 1.
    EXPECT_EQ(controller->IndexLevelRun(), 1);
}

struct DifficultyPick {
    int current;                ///< the controller's current difficulty
    sv::TypeDifficulty played;  ///< the difficulty of the level it plays
};

// Joins the fixture above with a parameter, so each pick runs in a freshly built scene.
class GameManagerPickTest : public GameManagerTest, public ::testing::WithParamInterface<DifficultyPick> {};

TEST_P(GameManagerPickTest, TestConstelationTakesItsLevelOfTheCurrentDifficulty) {
    // The pool holds Draco at Hard and Easy, Orion at Medium: without a Medium Draco, the first Draco
    // of the pool (grouped Easy first) is played.
    svtest::FixtureResources fixture("endless_pick");
    Build(sv::GameMode::Endless, [this](sv::GameSettingManager&) {
        controller->testConstelation = TypeConstelation::Draco;
        // Set together with the constelation before the start, because the level is chosen during
        // the start and a later change would not affect it.
        controller->SetCurrentDifficulty(GetParam().current);
    });
    EXPECT_EQ(controller->CurrentLevel().typeConstelation, TypeConstelation::Draco);
    EXPECT_EQ(controller->CurrentLevel().typeDifficulty, GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, GameManagerPickTest,
                         ::testing::Values(DifficultyPick{2, sv::TypeDifficulty::Hard},
                                           DifficultyPick{0, sv::TypeDifficulty::Easy},
                                           DifficultyPick{1, sv::TypeDifficulty::Easy}));

// A stage to start at and what the controller must then report: its strength, and its difficulty
// as 0, 1 or 2 for Easy, Medium or Hard.
struct StageStart {
    int stage, levelPoint, difficulty;
};

class GameManagerStageTest : public GameManagerTest, public ::testing::WithParamInterface<StageStart> {};

// A run started at a later stage (calibration) plays it as a run that has won every stage before:
// one strength step a stage, three stages a difficulty (Easy, Medium, Hard, then Medium and Hard in
// turn), and the stage count that the obstacle tables read.
TEST_P(GameManagerStageTest, AnEndlessRunStartedAtAStageHasThatStagesStrengthDifficultyAndCount) {
    svtest::FixtureResources fixture("endless");
    // The stage is given before the controller starts, so the first level drawn already belongs to
    // it; no earlier level is played.
    Build(sv::GameMode::Endless,
          [this](sv::GameSettingManager&) { controller->startStage = GetParam().stage; });
    EXPECT_EQ(controller->LevelPoint(), GetParam().levelPoint);
    EXPECT_EQ(controller->CurrentDifficulty(), GetParam().difficulty);
    EXPECT_EQ(controller->IndexLevelRun(), GetParam().stage);
}

// Stages go in groups of three, numbered (stage - 1) / 3 from 0. Group 0 is Easy, then odd groups
// are Medium and even ones Hard: stage 10 is in group 3, Medium, and stage 27 in group 8, Hard.
// Stages 3 and 4 stand on the two sides of the first change.
INSTANTIATE_TEST_SUITE_P(Stages, GameManagerStageTest,
                         ::testing::Values(StageStart{1, 1, 0}, StageStart{3, 3, 0}, StageStart{4, 4, 1},
                                           StageStart{7, 7, 2}, StageStart{10, 10, 1}, StageStart{13, 13, 2},
                                           StageStart{16, 16, 1}, StageStart{27, 27, 2}));

TEST_F(GameManagerTest, CheckValidPlayIsFalseWhileALevelIsSetUpOrWoundUp) {
    svtest::FixtureResources fixture("good");
    auto* probe = world.CreateGameObject("probe")->AddComponent<CompleteProbe>();
    sv::Events::OnCompleteLevel.Add(probe, &CompleteProbe::OnComplete);
    Build(sv::GameMode::Normal, [](sv::GameSettingManager& s) {
        s.SetLevel(NormalLevel(1, {Record("1A", "-2,73", "0"), Record("1B", "-2,275", "0")}));
    });
    EXPECT_TRUE(controller->IsGameStarting());
    EXPECT_FALSE(controller->CheckValidPlay()) << "during the level's set-up";
    // Exactly one value, 0: the first level has no HUD on screen to fade out, so no tween runs.
    ASSERT_EQ(fade->values, std::vector<float>{0}) << "the first level hides the HUD at once";

    Run(0.5f + 0.15f + 0.1f);
    EXPECT_FALSE(controller->IsGameStarting());
    EXPECT_EQ(fade->values.back(), 1.0f) << "StartGame fades the HUD in";
    EXPECT_FALSE(controller->CheckValidPlay()) << "no launcher in this scene: nobody can shoot";

    // There is no board to destroy blocks, so they are counted off by hand. One of two gone makes
    // the level half complete.
    controller->RemoveBlockLeft(nullptr);
    EXPECT_EQ(controller->BlockLeft(), 1);
    EXPECT_FLOAT_EQ(controller->GetCurrentLevelPercentComplete(), 0.5f);
    EXPECT_EQ(probe->completed, 0);
    controller->RemoveBlockLeft(nullptr);
    EXPECT_EQ(probe->completed, 1);
    // The same flag that covers the set-up is raised again for the wind-up, which keeps play
    // closed at both ends of a level.
    EXPECT_TRUE(controller->IsGameStarting());
    EXPECT_FALSE(controller->CheckValidPlay()) << "after the last block falls";
    // One call too many: the count must stay at 0 and the event must not be sent again.
    controller->RemoveBlockLeft(nullptr);
    EXPECT_EQ(probe->completed, 1) << "a level completes once";
    EXPECT_EQ(controller->BlockLeft(), 0);
}

TEST_F(GameManagerTest, NextEndlessLevelFadesTheHudOutBeforeItsIntro) {
    svtest::FixtureResources fixture("endless");
    Build(sv::GameMode::Endless);
    Run(1.0f);
    // The first level's fade has run by now; its values are dropped so that only those of the next
    // level are checked.
    fade->values.clear();
    sv::Events::OnNewLevel.Invoke();
    EXPECT_TRUE(fade->values.empty()) << "not at once: a tween from 1 to 0";
    Run(0.3f);
    ASSERT_FALSE(fade->values.empty());
    EXPECT_EQ(fade->values.back(), 0.0f);
    // The same event also draws the next level, so the stage has moved on.
    EXPECT_EQ(controller->IndexLevelRun(), 2);
}

TEST_F(GameManagerTest, ConstelationIntroRule) {
    svtest::FixtureResources fixture("good");
    Build(sv::GameMode::Normal, [](sv::GameSettingManager& s) {
        sv::EpisodeNormalMode episode;
        episode.levelsData = {NormalLevel(1, {Record("1A", "-2,73", "0")}),
                              NormalLevel(2, {Record("1A", "-2,73", "0")})};
        s.SetEpisode(episode);
        s.SetLevel(episode.levelsData[0]);
    });
    auto* settings = sv::GameSettingManager::Instance();
    EXPECT_FALSE(controller->ShowsConstelationIntro());
    // A changed copy, selected in place of the episode's own level: the flag alone brings the
    // intro, although the level is not the last.
    sv::LevelNormalMode withIntro = settings->CurrentEpisode().levelsData[0];
    withIntro.showIntroLvl = true;
    settings->SetLevel(withIntro);
    EXPECT_TRUE(controller->ShowsConstelationIntro());
    // This level carries no flag, so only its place at the end of the episode can bring the intro.
    settings->SetLevel(settings->CurrentEpisode().levelsData[1]);
    EXPECT_TRUE(controller->ShowsConstelationIntro()) << "the last level of an episode";
    settings->SwitchMode(sv::GameMode::Endless);
    EXPECT_TRUE(controller->ShowsConstelationIntro());
}

TEST_F(GameManagerTest, BalanceValuesComeFromTheRemoteSettings) {
    svtest::FixtureResources fixture("endless");
    Build(sv::GameMode::Endless, [this](sv::GameSettingManager&) {
        // Changed before the controller starts, because it takes its starting strength and its
        // number of continues from these settings at that point.
        remote->gameplay_level_point_start = 3;
        remote->gameplay_continue_limit = 2;
    });
    EXPECT_EQ(controller->LevelPoint(), 3);
    EXPECT_EQ(controller->ContinueLimit(), 2);
}

TEST_F(GameManagerTest, FreedStarsFlyToTheirCellsInTheControllersFrame) {
    svtest::FixtureResources fixture("good");
    Build(sv::GameMode::Normal, [](sv::GameSettingManager& s) {
        s.SetLevel(NormalLevel(1, {Record("2H", "0,455", "0,45", sv::CellType::BlockStart),
                                   Record("3G", "0", "0", sv::CellType::BlockStart)}));
    });
    auto* board = world.CreateGameObject("board");
    // The board is two units down and the controller one, so a star has to change frames on its
    // way: the first one begins at world (1, 1 - 2) = (1, -1).
    board->transform().SetPosition({0, -2, 0});
    auto* first = world.CreateGameObject("star1", board);
    first->transform().SetLocalPosition({1, 1, 0});
    auto* second = world.CreateGameObject("star2", board);
    second->transform().SetLocalPosition({-1, 2, 0});

    // The first star waits 0.5 s and flies 0.5 s; the second is freed 0.8 s after it.
    controller->StartCoroutine(controller->MoveStarRutine(first, "2H"));
    // 0.4 s is inside the 0.5 s wait, so the star still belongs to the board and has not moved.
    Run(0.4f);
    EXPECT_EQ(first->transform().parent(), &board->transform()) << "waits before it flies";
    EXPECT_EQ(first->transform().position(), (eng::Vec3{1, -1, 0}));
    // At 0.75 s the star is halfway through its flight. It changes parent when it takes off, not
    // when it lands.
    Run(0.35f);
    EXPECT_EQ(first->transform().parent(), &controller->transform());
    EXPECT_NE(first->transform().localPosition(), (eng::Vec3{0.455f, 0.45f, 0})) << "still on its way";
    Run(0.05f);
    controller->StartCoroutine(controller->MoveStarRutine(second, "3G"));
    // The first star is now 1.2 s in and landed at 1.0 s, while the second is 0.4 s in and still
    // waiting. A wait shared between the two would break one of these checks.
    Run(0.4f);
    EXPECT_EQ(first->transform().localPosition(), (eng::Vec3{0.455f, 0.45f, 0}));
    // The cell's 0.45 counts from the controller at -1, which gives -0.55 in the world.
    EXPECT_EQ(first->transform().position(), (eng::Vec3{0.455f, -0.55f, 0}));
    EXPECT_EQ(second->transform().parent(), &board->transform()) << "each flight runs on its own";
    Run(0.4f);
    EXPECT_EQ(second->transform().parent(), &controller->transform());
    Run(0.4f);
    EXPECT_EQ(second->transform().localPosition(), (eng::Vec3{0, 0, 0}));
}

TEST_F(GameManagerTest, SpaceReloadsThePoolOnlyInADebugRun) {
    svtest::FixtureResources fixture("endless");
    Build(sv::GameMode::Endless);
    // Six playable levels less the one drawn at the start.
    ASSERT_EQ(controller->CollectionLevesPool().size(), 5u);
    auto pressSpace = [this] {
        eng::Input::PressKey(eng::KeyCode::Space);
        world.Frame(kFrame);
        eng::Input::ReleaseKey(eng::KeyCode::Space);
        // Ends the input frame, so that the next press is seen as a new one and not as a key still
        // held.
        eng::Input::EndFrame();
    };
    pressSpace();
    EXPECT_EQ(controller->CollectionLevesPool().size(), 5u);
    eng::Application::SetDebug(true);
    pressSpace();
    // The reload fills the pool without drawing from it, hence 6 and not 5.
    EXPECT_EQ(controller->CollectionLevesPool().size(), 6u);
}

}  // namespace
