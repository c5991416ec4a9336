#pragma once
// The launcher's test world (walls, launcher, balls, floor, camera) with the obstacles as the scene
// builds them: the pool with the obstacle templates, the bounds and the spawner. There is no level
// controller: the obstacles reach the launcher through the ball.
#include <gtest/gtest.h>

#include "core/PoolManager.h"
#include "engine/services/Resources.h"
#include "launcher/LauncherFixture.h"
#include "obstacles/ObstaclesSpawner.h"
#include "obstacles/Obstacule.h"
#include "scenes/ObstaclePrefabs.h"

namespace obstacle_test {

/// The resources folder is the game's own while it lives (the spawner reads the shipped tables).
class ShippedResources {
  public:
    ShippedResources() : previous_(eng::Resources::Root()) {
        eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
    }
    ~ShippedResources() { eng::Resources::SetRoot(previous_); }
    ShippedResources(const ShippedResources&) = delete;
    ShippedResources& operator=(const ShippedResources&) = delete;

  private:
    std::string previous_;
};

class ObstacleTest : public launcher_test::LauncherTest {
  protected:
    ObstacleTest() {
        world.Build([this](eng::World&) {
            pool = sv::BoardPrefabs::BuildPool(nullptr);
            spawner = sv::ObstaclePrefabs::BuildSpawner(nullptr, nullptr, pool);
        });
        Frames(1);
    }

    /// An obstacle of that kind from the pool, standing still at `at` unless given a speed.
    template <class T = sv::Obstacule>
    T* Place(sv::ObstaculeType kind, eng::Vec2 at, float speed = 0) {
        T* obstacle = pool->GetObstacule<T>(kind);
        EXPECT_NE(obstacle, nullptr);
        obstacle->moveSpeed = speed;
        obstacle->transform().SetPosition(at);
        obstacle->Rb2D()->SetVelocity({});
        return obstacle;
    }

    /// Ball i in flight at `at`, as the launch leaves it.
    sv::Ball* Fly(size_t i, eng::Vec2 at, eng::Vec2 velocity = {}) {
        sv::Ball* ball = BallAt(i);
        ball->gameObject()->SetActive(true);
        ball->SetColliderEnabled(true);
        ball->transform().SetPosition(at);
        ball->Rb2D()->SetVelocity(velocity);
        ball->isthrow = true;
        return ball;
    }

    void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    ShippedResources resources;
    sv::PoolManager* pool = nullptr;
    sv::ObstaclesSpawner* spawner = nullptr;
};

}  // namespace obstacle_test
