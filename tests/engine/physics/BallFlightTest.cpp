// Balls fly as the game needs them to: at constant speed, and never through a wall, the floor or a
// block, up to 15 units a second at time scale 3.
#include <cmath>

#include "../../../bench/PhysicsScenario.h"
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::Vec2;
using sv::bench::Field;
using BallFlight = PhysicsTest;

TEST_F(BallFlight, BallInAClosedBoxKeepsItsSpeedAndStaysInsideForTenMinutes) {
    const float speed = 10;
    const int frames = static_cast<int>(std::ceil(10 * 60 / (kFrame * Field::kTimeScale)));
    // Steep, shallow and corner-seeking flights.
    for (float degrees : {37.0f, 45.0f, 89.9f, 0.3f, -123.4f}) {
        SCOPED_TRACE(degrees);
        world.Clear();
        for (const sv::bench::Box& wall : sv::bench::Walls()) Wall("wall", wall.center, wall.size);
        world.clock().timeScale = Field::kTimeScale;
        eng::Rigidbody2D* ball = Ball("ball", {0.1f, -1}, Vec2::FromAngle(degrees) * speed);
        const double start = world.clock().time;
        float worstSpeed = 0;
        int outside = 0;
        for (int f = 0; f < frames; ++f) {
            world.Frame(kFrame);
            Vec2 p = ball->transform().position().xy();
            if (std::fabs(p.x) > Field::kWallX || p.y < Field::kFloorY || p.y > Field::kTopY) ++outside;
            worstSpeed = std::max(worstSpeed, std::fabs(ball->velocity().Length() - speed));
        }
        EXPECT_GE(world.clock().time - start, 600.0);
        EXPECT_EQ(outside, 0);
        EXPECT_LT(worstSpeed, 1e-3f * speed);
    }
}

// Many fast balls among the blocks' corners and against the full board: none gets through.
TEST_F(BallFlight, NoBallPassesThroughAnythingAtFifteenUnitsPerSecond) {
    for (sv::bench::Board board : {sv::bench::Board::Lanes, sv::bench::Board::Full}) {
        SCOPED_TRACE(board == sv::bench::Board::Full ? "full" : "lanes");
        world.Clear();
        sv::bench::Volley volley;
        volley.count = 150;
        volley.speed = 15;
        volley.board = board;
        auto field = sv::bench::LayerField::Build(world, volley);
        sv::bench::LossCounter lost(board, field.balls.size());
        const int frames = static_cast<int>(20 / (kFrame * Field::kTimeScale));
        for (int f = 0; f < frames; ++f) {
            world.Frame(kFrame);
            for (size_t i = 0; i < field.balls.size(); ++i)
                lost.Check(i, field.balls[i]->transform().position().xy());
        }
        sv::bench::LayerField::Restore();
        EXPECT_EQ(lost.count(), 0);
    }
}

}  // namespace
}  // namespace physics_test
