// `dump board` lists the obstacles and containers on the field with their kinds, positions and
// the hits a container still needs.
#include "app/GameDumps.h"

#include <gtest/gtest.h>

#include "gameplay/BoardFixture.h"
#include "obstacles/ObstacleFixture.h"
#include "obstacles/ObstaclesSpawner.h"
#include "obstacles/PowerUpItemContainerObstacle.h"
#include "scenes/ObstaclePrefabs.h"

namespace {

// Spawns two obstacles and a container, removes one obstacle again, and compares the dump with
// what the spawner still holds.
TEST(GameDumps, TheBoardListsTheObstaclesAndContainersOnTheField) {
    obstacle_test::ShippedResources resources;
    svtest::BoardFixture f;
    sv::ObstaclesSpawner* spawner = nullptr;
    f.Build({svtest::Record("15A", 0, 0)}, 9, [&spawner](svtest::BoardFixture& s) {
        spawner = sv::ObstaclePrefabs::BuildSpawner(s.gm->gameObject()->transform().parent(), s.gm, s.pool);
        // No pause between obstacles, so the single frame stepped below is enough for both to
        // appear.
        spawner->delayTimeBtwInstanceObstacle = 0;
    });
    f.StartLevel();
    spawner->StartCoroutine(
        spawner->CreateObstacule({sv::ObstaculeType::WormHole, sv::ObstaculeType::BlackHole}));
    spawner->StartCoroutine(
        spawner->CreateItemObstacule({sv::ObstaclePrefabs::ContainerTemplates().at("AstronautSuperBall")}));
    f.Frame();
    spawner->ObstaclesOnField().back()->DestroyObstacule();  // the black hole leaves the field

    const nlohmann::json board = sv::DumpBoard(f.board, spawner)["board"];
    ASSERT_EQ(board["obstacles"].size(), 1u) << board.dump();
    const nlohmann::json hole = board["obstacles"][0];
    EXPECT_EQ(hole["kind"], "WormHole");
    // A wormhole has no hits to count down, which the dump shows as null and not as 0.
    EXPECT_TRUE(hole["hitsLeft"].is_null());
    // The expected place is read from the living obstacle, so the test does not depend on where
    // the spawner put it.
    const eng::Vec3 at = spawner->ObstaclesOnField()[0]->transform().position();
    EXPECT_NEAR(hole["pos"][0].get<double>(), at.x, 1e-3);
    EXPECT_NEAR(hole["pos"][1].get<double>(), at.y, 1e-3);

    ASSERT_EQ(board["containers"].size(), 1u);
    // The list hands out a more general type; the cast reaches CurrentLife and also proves which
    // kind of container was spawned.
    const auto* container = dynamic_cast<sv::PowerUpItemContainerObstacle*>(spawner->ContainersOnField()[0]);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(board["containers"][0]["kind"], "AstronautSuperBall");
    EXPECT_EQ(board["containers"][0]["hitsLeft"], container->CurrentLife());
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_GT(container->CurrentLife(), 0);

    // Without a spawner the key is still there with an empty array, so readers need no special
    // case.
    EXPECT_EQ(sv::DumpBoard(f.board, nullptr)["board"]["obstacles"], nlohmann::json::array());
}

}  // namespace
