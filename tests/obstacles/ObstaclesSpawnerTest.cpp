// The spawner: placement at the freest spawn point and the first push, the two kinds of clearing,
// and the per-turn check as the level controller and the board drive it.
#include "obstacles/ObstaclesSpawner.h"

#include <gtest/gtest.h>

#include "audio/FxManager.h"
#include "core/Events.h"
#include "data/GameSettingManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "gameplay/BoardFixture.h"
#include "obstacles/ObstacleFixture.h"
#include "obstacles/PowerUpItemContainerObstacle.h"
#include "scenes/FxPrefabs.h"
#include "scenes/ObstaclePrefabs.h"
#include "scenes/ObstacleValues.h"

namespace {

using eng::Vec2;
using obstacle_test::ObstacleTest;
using sv::ObstaculeType;

// Calls the spawner directly, without a board or level running its per-turn check. Spawner, pool
// and world come from the base fixture and are shared by the steps of a test, so what one step
// places stays listed for the next. A test that needs an empty list has to clear it first.
class SpawnerTest : public ObstacleTest {
  protected:
    /// Spawn points at these places, in this order.
    void SetPoints(const std::vector<Vec2>& points) {
        // Only the spawner's list is emptied here, so points from an earlier call no longer take
        // part in the placement. The order of the new ones matters, since the first of several
        // equal points wins.
        spawner->listSpawnObstaclesPositions.clear();
        for (Vec2 p : points) {
            eng::GameObject* point = world.CreateGameObject("point");
            point->transform().SetPosition(p);
            spawner->listSpawnObstaclesPositions.emplace_back(point);
        }
    }
    /// Creates obstacles through the spawner and stops them where they are placed.
    void Create(std::vector<ObstaculeType> kinds) {
        // Without a delay the coroutine gets through all the kinds within the two frames run
        // below, and callers can index the list as soon as Create returns.
        spawner->delayTimeBtwInstanceObstacle = 0;
        spawner->StartCoroutine(spawner->CreateObstacule(std::move(kinds)));
        Frames(2);
        // The loop covers the whole list, so obstacles from earlier calls are stopped again as
        // well. Both moveSpeed and the velocity are zeroed because an obstacle on the move runs at
        // moveSpeed. The two frames before this may already have shifted it a little, which is why
        // tests that read positions after Create allow 0.05 to 0.1.
        for (const auto& o : spawner->Obstaculeslist()) {
            o->moveSpeed = 0;
            o->Rb2D()->SetVelocity({});
        }
    }
    std::vector<Vec2> Positions() const {
        std::vector<Vec2> out;
        for (const auto& o : spawner->Obstaculeslist()) out.push_back(o->transform().position().xy());
        return out;
    }
};

TEST_F(SpawnerTest, ANewObstacleGoesToTheSpawnPointWhoseNearestObstacleIsFarthest) {
    // Distances are compared squared: a to b is 4 * 4 = 16, and a to c is 2 * 2 + 3 * 3 = 13.
    const Vec2 a{-2, 0}, b{2, 0}, c{0, 3};
    struct Case {
        std::vector<Vec2> listed;  // where the obstacles placed before stand
        Vec2 chosen;
    };
    // Each case expects the point whose nearest obstacle is farthest. With a and b taken they
    // score 0 and c scores 13, so c wins. With obstacles at height 4.5, a and b both have 2.25
    // less than 22.5, that is 4.5 * 4.5 = 20.25, to their nearest one, and a wins as the earlier
    // of the two. With all three taken each scores 0, and no point is chosen at all.
    const std::vector<Case> cases{
        {{}, a},   // every point scores the cap: the first wins
        {{a}, b},  // b is 16 away, c only 13
        {{a, b}, c},
        {{{-2, 4.5f}, {2, 4.5f}}, a},  // all beyond the cap: a tie, the first wins
        {{a, b, c}, {0, 0}},           // every point taken: the origin
    };
    for (const Case& k : cases) {
        // The level-end kind of clear empties the list, so obstacles of the previous case cannot
        // influence this one and the indices below start at 0 again.
        spawner->ClearAllObstacule(false, 0);
        SetPoints({a, b, c});
        Create(std::vector<ObstaculeType>(k.listed.size(), ObstaculeType::WanderingMeteorChico));
        // Create is used only to get the right number of listed obstacles; where it put them does
        // not matter, because they are moved to the places of the case here. They stay there since
        // Create set their speed to 0.
        for (size_t i = 0; i < k.listed.size(); ++i)
            spawner->Obstaculeslist()[i]->transform().SetPosition(k.listed[i]);
        auto* next = pool->GetObstacule(ObstaculeType::Satelite3Helices);
        // Called directly rather than through Create, so the position is read before any frame can
        // move the obstacle. That allows the tight tolerance of 1e-5.
        spawner->SetPositionAndForceObstacle(next);
        EXPECT_NEAR((next->transform().position().xy() - k.chosen).Length(), 0, 1e-5f) << k.listed.size();
        // The test took this obstacle from the pool itself, so it also puts it away before the
        // next case.
        next->DestroyObstacule();
    }
}

TEST_F(SpawnerTest, APlacedObstacleIsPushedAwayFromItsSideAndKeepsItsSpeed) {
    struct Case {
        Vec2 point;
        float signX;  // 0: straight x free, pushed down
    };
    for (const Case& c : std::vector<Case>{{{-1.5f, 0.5f}, 1}, {{1.5f, 0.5f}, -1}, {{0, 0.5f}, 0}}) {
        SetPoints({c.point});
        auto* meteor = pool->GetObstacule(ObstaculeType::WanderingMeteor);
        // Switched off beforehand, or the check after the placement would pass even if placement
        // left the outline alone.
        meteor->PolygonCollider()->SetEnabled(false);
        spawner->SetPositionAndForceObstacle(meteor);
        EXPECT_TRUE(meteor->PolygonCollider()->enabled()) << "placement switches the outline back on";
        // The push needs some frames to show up in the body's velocity.
        Frames(3);
        Vec2 v = meteor->Rb2D()->velocity();
        // The direction may vary from push to push, so only the length is compared with moveSpeed
        // here and the sign is checked separately below.
        EXPECT_NEAR(v.Length(), meteor->moveSpeed, 1e-3f);
        if (c.signX == 0) {
            EXPECT_LT(v.y, 0);
        } else {
            // Multiplying by signX lets one check serve both sides: from x = 1.5 the push goes
            // left, so a negative v.x times -1 is positive.
            EXPECT_GT(v.x * c.signX, 0);
        }
        meteor->DestroyObstacule();
    }
}

TEST_F(SpawnerTest, WithoutSpawnPointsObstaclesAppearAtTheOriginAndHeadDown) {
    SetPoints({});
    Create({ObstaculeType::WanderingMeteorRotado});
    auto* rock = spawner->Obstaculeslist().front().get();
    // The obstacle runs free for the two frames inside Create before it is stopped, so a small
    // distance from the origin is allowed.
    EXPECT_LT(rock->transform().position().xy().Length(), 0.05f);
}

TEST_F(SpawnerTest, TheLevelEndClearRemovesEveryObstacleAtOnceAndStartsAfresh) {
    Create({ObstaculeType::WanderingMeteor, ObstaculeType::WormHole, ObstaculeType::BlackHole});
    // A copy of the list, because the clear empties the spawner's own one and the obstacles still
    // have to be examined afterwards. No frame runs between the clear and the checks, so
    // everything has to happen within the call.
    auto listed = spawner->Obstaculeslist();
    ASSERT_EQ(spawner->GetObstacleActiveCount(), 3);
    spawner->ClearAllObstacule(false, 0);
    for (const auto& o : listed) EXPECT_FALSE(o->gameObject()->activeSelf());
    EXPECT_TRUE(spawner->Obstaculeslist().empty());
    EXPECT_EQ(spawner->GetObstacleActiveCount(), 0);
}

// The power-up's clear takes the obstacles one by one and keeps the level's slots used; an obstacle
// taken again from the pool in the same level is then listed twice.
TEST_F(SpawnerTest, ThePowerUpClearRemovesObstaclesOneByOneAndKeepsTheLevelsSlots) {
    Create({ObstaculeType::WanderingMeteor, ObstaculeType::Satelite2Helices});
    auto* container =
        pool->GetContainerObstacle(sv::ObstaclePrefabs::ContainerTemplates().at("PermanentBall"));
    auto listed = spawner->Obstaculeslist();
    // No effects manager is built in this test, so an obstacle disappears as soon as its turn
    // comes: the first inside the call, the second after 0.1 s, which the 0.12 s run just covers.
    spawner->ClearAllObstacule(true, 0.1f);
    EXPECT_FALSE(listed[0]->gameObject()->activeSelf()) << "the first goes at once";
    EXPECT_TRUE(listed[1]->gameObject()->activeSelf());
    Run(0.12f);
    EXPECT_FALSE(listed[1]->gameObject()->activeSelf());
    EXPECT_EQ(spawner->GetObstacleActiveCount(), 0);
    // The list size and the active count answer different questions: the list still holds both
    // entries after this clear, while the count looks only at what is on the field.
    EXPECT_EQ(spawner->Obstaculeslist().size(), 2u);
    EXPECT_TRUE(container->gameObject()->activeSelf()) << "containers are not the spawner's to clear";

    // The pool hands the inactive meteor out again and the spawner appends it, so entries 0 and 2
    // are the same object and entry 1 is the inactive satellite. Three entries therefore give a
    // count of 1.
    Create({ObstaculeType::WanderingMeteor});
    EXPECT_EQ(spawner->Obstaculeslist()[2], listed[0]) << "reused from the pool";
    EXPECT_EQ(spawner->GetObstacleActiveCount(), 1) << "one obstacle, listed twice, counts once";
}

// Only what is on the field takes part in the placement and the count: an obstacle cleared by the
// power-up neither keeps its spawn point taken nor counts, and one listed twice counts once.
TEST_F(SpawnerTest, AClearedOrTwiceListedObstacleNeitherCountsNorTakesItsSpawnPoint) {
    const Vec2 a{-2, 0}, b{2, 0};
    SetPoints({a, b});
    Create({ObstaculeType::WanderingMeteor});
    sv::Obstacule* first = spawner->Obstaculeslist()[0].get();
    ASSERT_NEAR((first->transform().position().xy() - a).Length(), 0, 0.1f);
    // This clear leaves the meteor in the list, inactive and still standing near a. The next
    // placement must look past that entry: if it were scored, a would be close to 0 and b, about
    // 16 away, would win.
    spawner->ClearAllObstacule(true, 0);
    ASSERT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(spawner->GetObstacleActiveCount(), 0);

    Create({ObstaculeType::Satelite2Helices});
    sv::Obstacule* second = spawner->Obstaculeslist()[1].get();
    EXPECT_NEAR((second->transform().position().xy() - a).Length(), 0, 0.1f)
        << "the cleared obstacle no longer holds the first point";
    EXPECT_EQ(spawner->GetObstacleActiveCount(), 1);

    // Now a is held by the satellite, so the reused meteor goes to b. The list has three entries
    // but only two different obstacles, both active, hence the count of 2.
    Create({ObstaculeType::WanderingMeteor});
    ASSERT_EQ(spawner->Obstaculeslist()[2], spawner->Obstaculeslist()[0]) << "reused from the pool";
    EXPECT_NEAR((first->transform().position().xy() - b).Length(), 0, 0.1f);
    EXPECT_EQ(spawner->GetObstacleActiveCount(), 2);
}

TEST_F(SpawnerTest, WithEffectsEachObstacleBurstsAndVanishesAsItsEffectEnds) {
    using TypeFx = sv::FxManager::TypeFx;
    sv::FxManager* fx = sv::FxPrefabs::BuildFxManager(nullptr);
    const float duration = fx->GetType(TypeFx::PU_DESTROY_OBSTACULE).duration;
    // Guards the timing below: the first run lasts duration - 0.05 s and has to be a real wait for
    // the check after it to mean anything.
    ASSERT_GT(duration, 0.1f);
    SetPoints({{-2, 0}, {2, 0}});
    Create({ObstaculeType::WanderingMeteor, ObstaculeType::Satelite2Helices});
    auto listed = spawner->Obstaculeslist();
    const float delay = 0.2f;
    spawner->ClearAllObstacule(true, delay);
    // Checked before any frame runs: only the first obstacle has started its burst, at its own
    // position, and the second has not been given an effect yet.
    ASSERT_EQ(fx->Pool(TypeFx::PU_DESTROY_OBSTACULE).size(), 1u);
    EXPECT_EQ(fx->Pool(TypeFx::PU_DESTROY_OBSTACULE)[0]->transform().position(),
              listed[0]->transform().position());
    Run(duration - 0.05f);
    EXPECT_TRUE(listed[0]->gameObject()->activeSelf()) << "still bursting";
    Run(0.1f);
    EXPECT_FALSE(listed[0]->gameObject()->activeSelf());
    EXPECT_TRUE(listed[1]->gameObject()->activeSelf()) << "the next waits its turn";
    // The runs now add up to 2 * duration + 0.25 s. That is enough even if the second obstacle
    // waits out its delay only after the first has gone, which takes 2 * duration + 0.2 s.
    Run(delay + duration);
    EXPECT_FALSE(listed[1]->gameObject()->activeSelf());
}

// The per-turn check in a level: the level controller's progress and index, the board's push-downs.

class SpawnerInLevelTest : public ::testing::Test, public svtest::BoardFixture {
  protected:
    using svtest::BoardFixture::Run;
    void SetUp() override {
        // Tests of this fixture look for messages in the log, so entries left by earlier tests
        // have to go first.
        eng::logcapture::Clear();
        std::vector<sv::BlockData> blocks;
        // Four blocks make the progress easy to follow: each one destroyed adds 25%.
        for (int column = 0; column < 4; ++column)
            blocks.push_back(svtest::Record(eng::Format("B{0}", column), 2 * column + 1, 0));
        // The spawner gets its tables while the scene is being built, so they are in place before
        // StartLevel runs.
        Build(blocks, 9, [this](svtest::BoardFixture& f) {
            spawner =
                sv::ObstaclePrefabs::BuildSpawner(f.gm->gameObject()->transform().parent(), f.gm, f.pool);
            sv::ObstaclesConfigSO obstacles;
            // One band for level 1, whose only pool has probability 1. Chance is thereby ruled
            // out, and the number of obstacles depends on the thresholds alone.
            obstacles.obstaclesLevelsConfig = {
                {"", 1, 1, {{"", 1, {ObstaculeType::WanderingMeteor}, false}}, ObstacleThresholds()}};
            spawner->configObstacleNormalDefaultSpawn = obstacles;
            sv::ItemContainerObstacleSO containers;
            containers.prefabsObstacleItems = {
                sv::ObstaclePrefabs::ContainerTemplates().at("AstronautSuperBall")};
            containers.obstaclesLevelsConfig = {{"", 1, 1, ContainerChances()}};
            spawner->configItemContainerObstacleNormalDefaultSpawn = containers;
        });
        StartLevel();
    }
    // The derived fixture overrides this to change the band. That works because it is called from
    // SetUp, when the object is fully constructed, and not from a constructor.
    virtual std::vector<float> ObstacleThresholds() const { return {0.2f, 0.5f}; }
    virtual std::vector<sv::ItemContainerObstacleSO::ChanceInstanceData> ContainerChances() const {
        return {{0.5f, 1.0f}};
    }
    void Destroy(const std::string& cell) { BlockAt(cell)->DestroyBlock(); }

    obstacle_test::ShippedResources resources;
    sv::ObstaclesSpawner* spawner = nullptr;
};

TEST_F(SpawnerInLevelTest, ObstaclesComeWithTheLevelsProgressAndLeaveWhenItIsComplete) {
    EXPECT_TRUE(spawner->Obstaculeslist().empty()) << "the first push of the level comes at progress 0";
    EXPECT_FALSE(eng::logcapture::Contains("perc : "));

    // One block of four gives 0.25, past the threshold 0.2 but short of 0.5, so one obstacle comes
    // and no container. Destroying the block is not enough: the check runs with the push-down. The
    // message shows 0 obstacles because it reports the count before the new one.
    Destroy("B0");
    board->PushDownCells(1);
    EXPECT_EQ(spawner->ObstaclesTypeCreated().size(), 1u);
    EXPECT_TRUE(
        eng::logcapture::Contains("perc : <b>25%</b>, countObstacle : <b>0</b>, indexLvl : <b>1</b>"));
    EXPECT_TRUE(spawner->ObstaculesItemlist().empty());
    // Outlasts the half second between obstacles, so nothing from this check is pending when the
    // next one runs.
    Run(0.6f);

    // Progress is now 0.5, which reaches the second obstacle slot and the container's condition at
    // the same check. The chance used up is also recorded in the saved level.
    Destroy("B1");
    board->PushDownCells(1);
    EXPECT_EQ(spawner->ObstaclesTypeCreated().size(), 2u);
    EXPECT_EQ(spawner->TryInstanceItemObs(), 1);
    ASSERT_TRUE(settings->CurrentSaveLevel().has_value());
    EXPECT_EQ(settings->CurrentSaveLevel()->itemObsGet, 1);
    Run(0.6f);
    ASSERT_EQ(spawner->Obstaculeslist().size(), 2u);
    ASSERT_EQ(spawner->ObstaculesItemlist().size(), 1u);
    sv::Obstacule* container = spawner->ObstaculesItemlist().front().get();
    EXPECT_TRUE(container->gameObject()->activeSelf());

    Destroy("B2");
    board->PushDownCells(1);
    EXPECT_EQ(spawner->ObstaclesTypeCreated().size(), 2u) << "never beyond the band's slots";

    // Copied because completing the level empties the spawner's list.
    auto listed = spawner->Obstaculeslist();
    // The last block completes the level. The container must be gone before any frame runs, while
    // the obstacles are given a second. The record of created kinds and the container tries are
    // back at zero afterwards, ready for the next level.
    Destroy("B3");
    EXPECT_FALSE(container->gameObject()->activeSelf()) << "containers go as the level is completed";
    Run(1.0f);
    for (const auto& o : listed) EXPECT_FALSE(o->gameObject()->activeSelf());
    EXPECT_TRUE(spawner->Obstaculeslist().empty());
    EXPECT_TRUE(spawner->ObstaclesTypeCreated().empty());
    EXPECT_EQ(spawner->TryInstanceItemObs(), 0);
}

// Two obstacles and two containers come at one check, the second of each half a second after the
// first; the level is completed before they are due.
class SpawnerLevelEndTest : public SpawnerInLevelTest {
  protected:
    // Equal thresholds let one check at 0.5 admit both slots.
    std::vector<float> ObstacleThresholds() const override { return {0.5f, 0.5f}; }
    std::vector<sv::ItemContainerObstacleSO::ChanceInstanceData> ContainerChances() const override {
        return {{0.5f, 1.0f}, {0.5f, 1.0f}};
    }
};

TEST_F(SpawnerLevelEndTest, NothingDueWhenTheLevelIsCompleteEntersItOrTheNext) {
    // No push-down comes between the two blocks, so the first check already sees 0.5.
    Destroy("B0");
    Destroy("B1");
    board->PushDownCells(1);
    ASSERT_EQ(spawner->Obstaculeslist().size(), 1u) << "the first of each at once";
    ASSERT_EQ(spawner->ObstaculesItemlist().size(), 1u);
    // Completed with no time passing, while the second obstacle and the second container are still
    // waiting for their half second.
    Destroy("B2");
    Destroy("B3");
    // Well beyond that half second, so anything still pending would have appeared by now.
    Run(2.0f);
    for (const auto* list : {&spawner->Obstaculeslist(), &spawner->ObstaculesItemlist()})
        for (const auto& o : *list) EXPECT_FALSE(o->gameObject()->activeSelf()) << o->name();
    // The two lists end differently: the container list keeps its first, now inactive, entry,
    // while the obstacle list is emptied.
    EXPECT_EQ(spawner->ObstaculesItemlist().size(), 1u) << "the second container never came";
    EXPECT_TRUE(spawner->Obstaculeslist().empty()) << "nor the second obstacle";
}

TEST_F(SpawnerInLevelTest, TheShippedTablesAndTemplatesAreAllUsable) {
    for (const char* file : {sv::obstacle::kObstaclesNormalTable, sv::obstacle::kObstaclesEndlessTable}) {
        auto table = sv::ObstaclesConfigSO::Load(file);
        EXPECT_FALSE(table.obstaclesLevelsConfig.empty()) << file;
    }
    for (const char* file : {sv::obstacle::kContainersNormalTable, sv::obstacle::kContainersEndlessTable}) {
        auto table = sv::ItemContainerObstacleSO::Load(file);
        // A name without a template is dropped with a warning, so equal sizes mean that every name
        // in the file was found.
        table.ResolvePrefabs(sv::ObstaclePrefabs::ContainerTemplates(), file);
        EXPECT_EQ(table.prefabsObstacleItems.size(), table.prefabsObstacleItemNames.size()) << file;
        EXPECT_FALSE(table.obstaclesLevelsConfig.empty()) << file;
    }
    for (int k = 0; k < sv::kObstaculeTypeCount; ++k)
        EXPECT_NE(pool->GetObstacule(static_cast<ObstaculeType>(k)), nullptr) << k;
    for (const auto& [name, model] : sv::ObstaclePrefabs::ContainerTemplates())
        EXPECT_NE(pool->GetContainerObstacle(model), nullptr) << name;
    // Has to stay last: it covers all that was logged since SetUp, so a band left out while
    // loading fails the test even if the rest of its table is usable.
    for (const auto& entry : eng::logcapture::Entries())
        EXPECT_EQ(entry.level, eng::LogLevel::Info) << entry.text;
}

}  // namespace
