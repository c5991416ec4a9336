// The obstacle and container tables: which band applies, how slots and chances are used up, how the
// pools are rolled, and how the table files are read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/GameSettingManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "obstacles/ItemContainerObstacleSO.h"
#include "obstacles/ObstaclesConfigSO.h"

namespace {

using sv::ItemContainerObstacleSO;
using sv::ObstaclesConfigSO;
using sv::ObstaculeType;
using Kinds = std::vector<ObstaculeType>;

// The braces fill the struct by position, so the arguments must follow its field order. The empty
// string is the name, which OnValidate writes for tables read from files.
ObstaclesConfigSO::PoolObstacleSelectData Pool(float probability, Kinds kinds, bool unique = false) {
    return {"", probability, std::move(kinds), unique};
}

// The parameters put thresholds before pools, but the struct takes the pools first; swapping the
// last two initialisers breaks it. The episode range can't be set here, so tests that need one
// parse JSON instead.
ObstaclesConfigSO::ObstacleSpawnData Band(int from, int to, std::vector<float> thresholds,
                                          std::vector<ObstaclesConfigSO::PoolObstacleSelectData> pools) {
    return {"", from, to, std::move(pools), std::move(thresholds)};
}

class SpawnTablesTest : public ::testing::Test {
  protected:
    // A fixed seed gives each test the same sequence of rolls on every run, whatever ran before
    // it. The captured log is emptied so that Contains can only find messages of the current test.
    void SetUp() override {
        eng::Random::InitState(11);
        eng::logcapture::Clear();
    }
};

TEST_F(SpawnTablesTest, ASlotComesOnceItsThresholdIsReachedAndNeverBeyondTheBand) {
    ObstaclesConfigSO table;
    // The pool is certain, so each slot that is rolled yields one obstacle and the size of the
    // result counts the slots whose threshold was reached.
    table.obstaclesLevelsConfig = {Band(1, 5, {0.2f, 0.5f}, {Pool(1, {ObstaculeType::Satelite2Helices})})};
    struct Case {
        float percent;
        Kinds current;
        std::optional<size_t> created;  // nothing: no band with a free slot
    };
    // The number of obstacles already present marks slots as used from the front. At 0.3 with one
    // present, slot 0 is taken and slot 1 waits for 0.5, so the result is an empty list. With two
    // present no slot is left, and the result is no value at all.
    const std::vector<Case> cases{
        {0.1f, {}, 0},
        {0.2f, {}, 1},
        {0.3f, {ObstaculeType::Satelite2Helices}, 0},
        {0.5f, {ObstaculeType::Satelite2Helices}, 1},
        {0.5f, {}, 2},  // both thresholds reached at one check
        {0.9f, {ObstaculeType::Satelite2Helices, ObstaculeType::Satelite2Helices}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = table.GetObstacle(c.percent, c.current, 3);
        // Must be an ASSERT: the size check below dereferences both optionals once got is known to
        // hold a value.
        ASSERT_EQ(got.has_value(), c.created.has_value()) << c.percent;
        if (got) {
            EXPECT_EQ(got->size(), *c.created) << c.percent << " with " << c.current.size();
        }
    }
}

TEST_F(SpawnTablesTest, EveryFreeSlotIsTestedNotOnlyTheNext) {
    // Thresholds 0.5 then 0.2 at progress 0.3: the second slot admits a roll, the first does not.
    ObstaclesConfigSO table;
    // A loop that stopped at the first unmet threshold would return an empty list here, because
    // 0.5 comes before 0.2 in the list.
    table.obstaclesLevelsConfig = {Band(1, 1, {0.5f, 0.2f}, {Pool(1, {ObstaculeType::WormHole})})};
    auto got = table.GetObstacle(0.3f, Kinds{}, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, Kinds{ObstaculeType::WormHole});
}

TEST_F(SpawnTablesTest, TheFirstCoveringBandWithAFreeSlotDecides) {
    ObstaclesConfigSO table;
    // For level 4 the first band is out of range and the other two both cover it. The last has two
    // thresholds, so one obstacle in the level fills the middle band but still leaves slot 1 free
    // in the last. What counts is how many obstacles are present, not which band they came from.
    table.obstaclesLevelsConfig = {
        Band(10, 20, {0.1f}, {Pool(1, {ObstaculeType::BlackHole})}),
        Band(1, 5, {0.1f}, {Pool(1, {ObstaculeType::WanderingMeteor})}),
        Band(3, 8, {0.1f, 0.1f}, {Pool(1, {ObstaculeType::Satelite3Helices})}),
    };
    EXPECT_EQ(*table.GetObstacle(0.5f, Kinds{}, 4), Kinds{ObstaculeType::WanderingMeteor});
    // The first covering band is full: the next covering one rolls its free slot.
    EXPECT_EQ(*table.GetObstacle(0.5f, Kinds{ObstaculeType::WanderingMeteor}, 4),
              Kinds{ObstaculeType::Satelite3Helices});
    EXPECT_FALSE(table.GetObstacle(0.5f, Kinds{}, 9)) << "no band covers level 9";
    EXPECT_TRUE(table.GetObstacle(0.5f, Kinds{}, 20)) << "lvlTo is included";
}

TEST_F(SpawnTablesTest, BandsOfAStretchOfEpisodesKeepTheirObstaclesToThoseEpisodes) {
    // The episode band stands first because the first covering band decides. At level 3 both bands
    // cover the level, so only the episode can make the lookup pass over the first one.
    auto table = nlohmann::json::parse(R"({"obstaclesLevelsConfig": [
        {"episodeFrom": 8, "episodeTo": 14, "lvlFrom": 1, "lvlTo": 10, "spawnPercentLevel": [0.1],
         "poolObstaclesSelect": [{"probability": 1, "obstacleSelect": ["WormHole"]}]},
        {"lvlFrom": 1, "lvlTo": 10, "spawnPercentLevel": [0.1],
         "poolObstaclesSelect": [{"probability": 1, "obstacleSelect": ["WanderingMeteor"]}]}]})")
                     .get<ObstaclesConfigSO>();
    EXPECT_EQ(*table.GetObstacle(0.5f, Kinds{}, 3, 8), Kinds{ObstaculeType::WormHole});
    EXPECT_EQ(*table.GetObstacle(0.5f, Kinds{}, 3, 14), Kinds{ObstaculeType::WormHole})
        << "episodeTo included";
    EXPECT_EQ(*table.GetObstacle(0.5f, Kinds{}, 3, 15), Kinds{ObstaculeType::WanderingMeteor});
    // Without an episode argument, a band limited to episodes must not apply, even though it is
    // listed first and covers the level.
    EXPECT_EQ(*table.GetObstacle(0.5f, Kinds{}, 3), Kinds{ObstaculeType::WanderingMeteor})
        << "a table without episodes, as Endless asks it";
}

TEST_F(SpawnTablesTest, AUniquePoolAlreadyInTheLevelPassesTheRollToTheNextPool) {
    ObstaclesConfigSO table;
    // The certain pool is listed last on purpose: trying pools in list order would let the 0.5
    // pool answer some of the rolls that belong to it.
    auto band = Band(1, 1, {0},
                     {Pool(0.5f, {ObstaculeType::WanderingMeteorChico}),
                      Pool(1, {ObstaculeType::WormHole, ObstaculeType::BlackHole}, true)});
    const Kinds withHole{ObstaculeType::BlackHole};
    for (int roll = 0; roll < 50; ++roll) {
        // One BlackHole blocks the whole unique pool, WormHole included. All fifty calls must then
        // give the other pool's kind although its own probability is 0.5, so passing over a unique
        // pool must not lead to a fresh even draw that could come up empty.
        EXPECT_EQ(table.GetProbabilityObstacle(band, withHole), ObstaculeType::WanderingMeteorChico);
        auto fresh = table.GetProbabilityObstacle(band, Kinds{});
        EXPECT_TRUE(fresh == ObstaculeType::WormHole || fresh == ObstaculeType::BlackHole)
            << "the most probable pool is tried first";
    }
}

TEST_F(SpawnTablesTest, PoolsBelowCertaintyLeaveSomeRollsEmptyAndTheSlotFree) {
    ObstaclesConfigSO table;
    table.obstaclesLevelsConfig = {
        Band(1, 1, {0.1f},
             {Pool(0.4f, {ObstaculeType::WanderingMeteor}), Pool(0.2f, {ObstaculeType::Satelite2HelicesV})})};
    bool sawNothing = false, sawMeteor = false, sawSatellite = false;
    for (int check = 0; check < 200; ++check) {
        // The current list stays empty and results are not fed back, so every check meets the same
        // free slot. An empty roll shows as an empty list, distinct from the missing value that
        // means no free slot.
        auto got = table.GetObstacle(0.5f, Kinds{}, 1);
        ASSERT_TRUE(got) << "the slot stays free after an empty roll";
        if (got->empty()) sawNothing = true;
        // The conditional picks which flag to set, so any kind other than WanderingMeteor counts
        // as the satellite.
        for (ObstaculeType k : *got) (k == ObstaculeType::WanderingMeteor ? sawMeteor : sawSatellite) = true;
    }
    EXPECT_TRUE(sawNothing && sawMeteor && sawSatellite);
}

TEST_F(SpawnTablesTest, APoolWithoutKindsGivesTheFirstKind) {
    ObstaclesConfigSO table;
    // The pool is certain to be chosen but has nothing to pick from, so the result must come from
    // a fallback rather than from indexing an empty list.
    auto band = Band(1, 1, {0}, {Pool(1, {})});
    EXPECT_EQ(table.GetProbabilityObstacle(band, Kinds{}), ObstaculeType::WanderingMeteor);
}

TEST_F(SpawnTablesTest, ContainerChancesAreEachTriedOnceWhenTheirConditionIsFirstMet) {
    ItemContainerObstacleSO table;
    // One template is enough, but there must be one: a table without templates gives no containers
    // whatever its chances.
    table.prefabsObstacleItems = {sv::ContainerTemplate{}};
    table.obstaclesLevelsConfig = {{"", 1, 10, {{0.3f, 1.0f}, {0.3f, 0.0f}}}};
    // The caller owns this counter and passes it by reference. It is the index of the next untried
    // chance, so it has to be kept between checks of the same level.
    int tries = 0;
    EXPECT_FALSE(table.GetItemObstacle(0.2f, tries, 4));
    EXPECT_EQ(tries, 0) << "a chance whose condition is not met is kept";
    // Both conditions are 0.3, so a single check works through both chances and moves the counter
    // from 0 to 2.
    auto got = table.GetItemObstacle(0.3f, tries, 4);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), 1u) << "the certain chance succeeds, the hopeless one fails";
    EXPECT_EQ(tries, 2) << "a failed roll uses its chance up";
    EXPECT_FALSE(table.GetItemObstacle(0.9f, tries, 4));
    EXPECT_EQ(tries, 2);
    // A fresh counter, so that only the level can explain the missing result and not chances
    // already used up.
    int otherLevel = 0;
    EXPECT_FALSE(table.GetItemObstacle(0.9f, otherLevel, 11)) << "no band covers level 11";
}

// A table file may list its chances in any order: they are tried in the order their conditions are
// met, each once.
TEST_F(SpawnTablesTest, ContainerChancesFromAFileAreTriedInTheOrderTheirConditionsAreMet) {
    // The counter only moves forward through the list, so the chances must be in ascending order
    // of condition by the time they are tried. Left in file order, the 0.7 entry would hold up the
    // 0.3 one.
    ItemContainerObstacleSO table = nlohmann::json::parse(R"({"obstaclesLevelsConfig": [
        {"lvlFrom": 1, "lvlTo": 9, "chancesInstance": [
            {"completeLevelCondition": 0.7, "chance": 1}, {"completeLevelCondition": 0.3, "chance": 0}]}]})")
                                        .get<ItemContainerObstacleSO>();
    table.prefabsObstacleItems = {sv::ContainerTemplate{}};
    int tries = 0;
    // A check whose rolls all fail returns no value here, whereas GetObstacle returns an empty
    // list. The counter still advances.
    EXPECT_FALSE(table.GetItemObstacle(0.3f, tries, 1)) << "the hopeless chance, due first";
    EXPECT_EQ(tries, 1);
    auto got = table.GetItemObstacle(0.7f, tries, 1);
    ASSERT_TRUE(got) << "the certain chance is still to come";
    EXPECT_EQ(got->size(), 1u);
    EXPECT_EQ(tries, 2);
}

TEST_F(SpawnTablesTest, EveryCoveringContainerBandSeesTheTriesLeftByThePreviousOnes) {
    ItemContainerObstacleSO table;
    table.prefabsObstacleItems = {sv::ContainerTemplate{}};
    // Unlike obstacle bands, where one band decides, all covering container bands add to the
    // result. Because they share one counter, the total is two containers; a separate count for
    // each band would give three.
    table.obstaclesLevelsConfig = {{"", 1, 5, {{0.1f, 1.0f}}}, {"", 1, 5, {{0.1f, 1.0f}, {0.1f, 1.0f}}}};
    int tries = 0;
    auto got = table.GetItemObstacle(0.5f, tries, 2);
    ASSERT_TRUE(got);
    // The first band tries its one chance; the second starts from index 1 and tries its last.
    EXPECT_EQ(got->size(), 2u);
    EXPECT_EQ(tries, 2);
}

TEST_F(SpawnTablesTest, DebugModeGivesOneContainerAtEveryCheckWithoutUsingChances) {
    // The table is not handed the settings, so the world holding them has to stay alive for as
    // long as the checks below run.
    eng::World world;
    world.Build([](eng::World& w) {
        w.CreateGameObject("settings")->AddComponent<sv::GameSettingManager>()->debugMode = true;
    });
    ItemContainerObstacleSO table;
    table.prefabsObstacleItems = {sv::ContainerTemplate{}};
    // Every ordinary route is closed: progress 0.1 is below the condition 0.9, the chance is 0,
    // and level 50 lies outside the band. A container can therefore only come from debug mode.
    table.obstaclesLevelsConfig = {{"", 1, 1, {{0.9f, 0.0f}}}};
    int tries = 0;
    for (int check = 0; check < 3; ++check) {
        auto got = table.GetItemObstacle(0.1f, tries, 50);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->size(), 1u);
    }
    EXPECT_EQ(tries, 0);
}

TEST_F(SpawnTablesTest, AContainerTableWithoutKnownTemplatesIsRefused) {
    ItemContainerObstacleSO table = nlohmann::json::parse(R"({
        "prefabsObstacleItems": ["AstronautNothing"],
        "obstaclesLevelsConfig": [{"lvlFrom": 1, "lvlTo": 9, "chancesInstance": [{"completeLevelCondition": 0, "chance": 1}]}]
    })")
                                        .get<ItemContainerObstacleSO>();
    // The file names its templates as text, and this call matches them against the given map. The
    // only name is not in it, so it is reported as a warning, and being left with no template at
    // all is reported as an error under the given label.
    table.ResolvePrefabs({{"PermanentBall", sv::ContainerTemplate{}}}, "test table");
    EXPECT_TRUE(eng::logcapture::Contains("AstronautNothing", eng::LogLevel::Warning));
    EXPECT_TRUE(eng::logcapture::Contains("test table", eng::LogLevel::Error));
    int tries = 0;
    // Condition 0, chance 1 and a covered level would otherwise guarantee a container, so the
    // empty result comes from the lack of templates.
    EXPECT_FALSE(table.GetItemObstacle(1, tries, 1));
}

TEST_F(SpawnTablesTest, TableFilesReadNamesOrNumbersClampRangesAndLeaveBrokenBandsOut) {
    auto table = nlohmann::json::parse(R"({
        "obstaclesLevelsConfig": [
            {"lvlFrom": 4, "lvlTo": 2, "spawnPercentLevel": [0.3, 1.5],
             "poolObstaclesSelect": [{"probability": 0.25, "obstacleSelect": ["WormHole", 7], "isUnique": true}]},
            {"lvlFrom": 1, "lvlTo": 3, "poolObstaclesSelect": [{"obstacleSelect": ["Comet"]}]},
            {"lvlFrom": 0, "lvlTo": 5000}
        ]
    })")
                     .get<ObstaclesConfigSO>();
    table.OnValidate();
    ASSERT_EQ(table.obstaclesLevelsConfig.size(), 2u) << "the band naming an unknown kind is left out";
    // The warning uses the band's index in the file. In the loaded table the third band has moved
    // up to index 1, which is why the checks below find it there.
    EXPECT_TRUE(eng::logcapture::Contains("obstaclesLevelsConfig[1]", eng::LogLevel::Warning));
    const auto& band = table.obstaclesLevelsConfig[0];
    EXPECT_EQ(band.lvlTo, 4) << "lvlTo raised to lvlFrom";
    EXPECT_EQ(band.spawnPercentLevel, (std::vector<float>{0.3f, 1.0f}));
    EXPECT_EQ(band.poolObstaclesSelect[0].obstacleSelect,
              (Kinds{ObstaculeType::WormHole, ObstaculeType::BlackHole}));
    // A band of one level shows a single number, and the thresholds 0.3 and 1.0 appear as a
    // percentage range. The last band has no thresholds, so its name ends after the levels.
    EXPECT_EQ(band.name, "LEVEL [4] O. Appear: [30-100]%");
    EXPECT_EQ(band.poolObstaclesSelect[0].name, "Chance [25%][Obs:2,U: True]");
    EXPECT_EQ(table.obstaclesLevelsConfig[1].lvlFrom, 1);
    EXPECT_EQ(table.obstaclesLevelsConfig[1].lvlTo, 999);
    EXPECT_EQ(table.obstaclesLevelsConfig[1].name, "LEVEL [1 - 999]");

    auto containers = nlohmann::json::parse(R"({"obstaclesLevelsConfig": [
        {"lvlFrom": 2, "lvlTo": 6, "chancesInstance": [{"completeLevelCondition": 0.3, "chance": 0.125}]}]})")
                          .get<ItemContainerObstacleSO>();
    containers.OnValidate();
    // Each chance is shown as condition, then chance, both in percent: 0.3 gives 30 and 0.125
    // gives 12.5, so fractions of a percent are not rounded away.
    EXPECT_EQ(containers.obstaclesLevelsConfig[0].name, "LEVEL [2 - 6] Appear: _[30|12.5]%");
}

TEST_F(SpawnTablesTest, MissingOrBrokenTableFilesGiveEmptyTablesWithAWarning) {
    EXPECT_TRUE(ObstaclesConfigSO::Load("config/no_such_table").obstaclesLevelsConfig.empty());
    EXPECT_TRUE(ItemContainerObstacleSO::Load("config/no_such_table").obstaclesLevelsConfig.empty());
    EXPECT_TRUE(eng::logcapture::Contains("no_such_table", eng::LogLevel::Warning));
}

TEST_F(SpawnTablesTest, OrderListSortsBandsByTheirFirstLevelKeepingTies) {
    ObstaclesConfigSO table;
    // The two bands starting at level 5 differ in lvlTo, which lets the checks tell them apart.
    // Their order matters because GetObstacle takes the first covering band with a free slot, so
    // an unstable sort could change which obstacles appear.
    table.obstaclesLevelsConfig = {Band(5, 6, {0.1f}, {}), Band(1, 2, {0.2f}, {}), Band(5, 9, {0.3f}, {})};
    table.OrderList();
    ASSERT_EQ(table.obstaclesLevelsConfig.size(), 3u);
    EXPECT_EQ(table.obstaclesLevelsConfig[0].lvlFrom, 1);
    EXPECT_EQ(table.obstaclesLevelsConfig[1].lvlTo, 6);
    EXPECT_EQ(table.obstaclesLevelsConfig[2].lvlTo, 9);
}

}  // namespace
