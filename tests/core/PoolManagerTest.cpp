#include "core/PoolManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderers.h"
#include "engine/scene/World.h"
#include "gameplay/Block.h"
#include "scenes/BoardPrefabs.h"

namespace {

using sv::CellType;
// Obstacle kinds by number, as the obstacle spawner hands them.
constexpr auto kMeteor = static_cast<sv::ObstaculeType>(0);
constexpr auto kSatellite = static_cast<sv::ObstaculeType>(1);

/// Stands in for the pooled kinds of other subsystems (obstacles, containers, damage texts).
struct Pooled : eng::Component {};

// Builds a template whose copies start at (3, 3, 0), away from the origin, so a test can see
// whether the pool moved them. The lambda keeps only the name pointer, so the text must outlive
// the prefab; the tests pass literals.
eng::Prefab<eng::Component> PooledPrefab(const char* name) {
    return [name](eng::Transform* parent) -> eng::Component* {
        eng::GameObject* go = eng::CreateGameObject(name, parent);
        go->transform().SetLocalPosition({3, 3, 0});
        return go->AddComponent<Pooled>();
    };
}

class PoolManagerTest : public ::testing::Test {
  protected:
    eng::World world;
    // Members are initialised in order, so the world already exists when the pool is built.
    sv::PoolManager* pool = sv::BoardPrefabs::BuildPool(nullptr);
    void SetUp() override { eng::logcapture::Clear(); }
};

TEST_F(PoolManagerTest, IdleBlockOfTheSameKindIsResetAndReused) {
    sv::Block* star = pool->GetBlock(CellType::BlockStart);
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->gameObject()->activeSelf());
    EXPECT_EQ(star->transform().parent(), &pool->transform()) << "made under the pool";
    // The target list, position, destroyed flag and alpha are all changed here, so that each reset
    // checked after reuse has something to undo.
    star->ListTarget() = {"3C"};
    star->transform().SetPosition({1, 2, 0});
    star->DestroyBlock();
    star->SetAllAlpha(0.3f);
    star->gameObject()->SetActive(false);  // the board's level end returns it

    // The idle star is passed over and a second block is made, which is why the pool holds 2
    // entries below.
    EXPECT_NE(pool->GetBlock(CellType::Block), star) << "another kind is never swapped in";
    sv::Block* again = pool->GetBlock(CellType::BlockStart);
    EXPECT_EQ(again, star);
    EXPECT_EQ(again->transform().position(), (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(again->ListTarget().empty());
    EXPECT_FALSE(again->IsDestroy());
    EXPECT_EQ(again->SpriteRenderer()->color.a, 1.0f);
    EXPECT_TRUE(again->BlockCollider()->enabled()) << "star parts restored";
    EXPECT_EQ(pool->pooledObjects.size(), 2u);
    // The star was handed out again just above and is active, so this request needs a third block.
    EXPECT_NE(pool->GetBlock(CellType::BlockStart), star) << "an active block is not free";
}

TEST_F(PoolManagerTest, MissingTemplateIsReportedOnceWithTheKindAndMakesNothing) {
    // Without templates each request must fail, and the failures must not leave null entries in
    // pooledObjects.
    pool->prefabsObjects.clear();
    EXPECT_EQ(pool->GetBlock(CellType::Triangle90), nullptr);
    EXPECT_EQ(pool->GetBlock(CellType::Triangle90), nullptr);
    EXPECT_EQ(pool->GetTextDamage<Pooled>(), nullptr);
    int lines = 0;
    for (const auto& e : eng::logcapture::Entries())
        if (e.text.find("Triangle90") != std::string::npos) ++lines;
    // Triangle90 was requested twice, yet its warning may appear only once.
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(eng::logcapture::Contains("txtDamage", eng::LogLevel::Warning));
    EXPECT_TRUE(pool->pooledObjects.empty());
}

TEST_F(PoolManagerTest, DamageTextsAreNamedByPoolSizeAndReusedWhenIdle) {
    pool->textDamagePrefab = PooledPrefab("txt");
    Pooled* first = pool->GetTextDamage<Pooled>();
    Pooled* second = pool->GetTextDamage<Pooled>();
    Pooled* third = pool->GetTextDamage<Pooled>();
    ASSERT_NE(third, nullptr);
    // The number is the pool size after the text is added, so the first gets 1 and the third gets
    // 3.
    EXPECT_EQ(first->gameObject()->name(), "txtDam_1");
    EXPECT_EQ(third->gameObject()->name(), "txtDam_3");
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_EQ(third->transform().position(), (eng::Vec3{0, 0, 0}));
    second->gameObject()->SetActive(false);  // its animation ended
    // Moved off the origin so that the position reset on reuse is visible.
    second->transform().SetPosition({2, 2, 0});
    EXPECT_EQ(pool->GetTextDamage<Pooled>(), second);
    EXPECT_EQ(second->transform().position(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(pool->TextDamageCount(), 3u);
}

TEST_F(PoolManagerTest, ObstaclesAreReusedByKind) {
    pool->prefabsObstacule = {{kMeteor, PooledPrefab("meteor")}, {kSatellite, PooledPrefab("satellite")}};
    Pooled* meteor = pool->GetObstacule<Pooled>(kMeteor);
    ASSERT_NE(meteor, nullptr);
    EXPECT_EQ(meteor->gameObject()->name(), "meteor");
    EXPECT_EQ(meteor->transform().position(), (eng::Vec3{0, 0, 0}));
    meteor->gameObject()->SetActive(false);
    // The meteor is idle at this point, but its kind differs, so a satellite is made and the count
    // reaches 2.
    EXPECT_EQ(pool->GetObstacule<Pooled>(kSatellite)->gameObject()->name(), "satellite");
    EXPECT_EQ(pool->GetObstacule<Pooled>(kMeteor), meteor);
    EXPECT_EQ(pool->ObstacleCount(), 2u);
}

TEST_F(PoolManagerTest, OnlyAnIdleAstronautGivingTheSamePowerUpStandsInForANewContainer) {
    const sv::ContainerTemplate superBall{PooledPrefab("astronaut"), sv::PowerUpType::SuperBall};
    const sv::ContainerTemplate rowDestroy{PooledPrefab("astronaut"), sv::PowerUpType::RowDestroy};
    // With no power-up there is nothing to match on, so an idle copy of this container is not
    // handed out again.
    const sv::ContainerTemplate balls{PooledPrefab("ballsBox"), std::nullopt};

    Pooled* a = pool->GetContainerObstacle<Pooled>(superBall);
    EXPECT_EQ(a->gameObject()->name(), "itemObs_1");
    EXPECT_EQ(a->transform().position(), (eng::Vec3{3, 3, 0})) << "a new copy is left as made";
    a->gameObject()->SetActive(false);
    Pooled* b = pool->GetContainerObstacle<Pooled>(rowDestroy);
    EXPECT_NE(b, a) << "another power-up";
    b->gameObject()->SetActive(false);
    Pooled* box = pool->GetContainerObstacle<Pooled>(balls);
    box->gameObject()->SetActive(false);
    EXPECT_NE(pool->GetContainerObstacle<Pooled>(balls), box) << "other containers are always new copies";
    EXPECT_EQ(pool->GetContainerObstacle<Pooled>(superBall), a);
    // Unlike a new copy, which keeps the template's (3, 3, 0), a reused one is moved to the
    // origin.
    EXPECT_EQ(a->transform().position(), (eng::Vec3{0, 0, 0}));
    // The four are a, b, box and the second balls container; the last superBall request reused a.
    EXPECT_EQ(pool->ContainerCount(), 4u);
}

}  // namespace
