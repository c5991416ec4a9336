// A ball's flight and the guards that make every volley end: the speed rule, the turn of a flat
// flight, the catch of a ball that left the field or stands still in it, and the buff that lasts
// one volley.
#include <algorithm>
#include <cmath>

#include "LauncherFixture.h"

namespace launcher_test {
namespace {

using eng::Vec2;

/// Puts the first ball in flight at a point with a velocity, as if it had been launched.
sv::Ball* Fly(sv::BallLauncher* launcher, Vec2 at, Vec2 velocity) {
    launcher->EndDrag();
    sv::Ball* ball = launcher->Balls().front().get();
    ball->transform().SetPosition(at);
    ball->Rb2D()->SetVelocity(velocity);
    return ball;
}

TEST_F(LauncherTest, SpeedRuleKeepsTheSpeedAndLeavesABallAtRestAlone) {
    GatherFirst();
    sv::Ball* ball = BallAt(1);
    Frames(3);
    EXPECT_EQ(ball->Rb2D()->velocity(), Vec2{});
    ball = Fly(launcher, {0, 0}, {0.3f, 0.4f});
    Frames(1);
    EXPECT_NEAR(ball->Rb2D()->velocity().Length(), ball->moveSpeed, 1e-3f);
    EXPECT_NEAR(ball->Rb2D()->velocity().x / ball->Rb2D()->velocity().y, 0.75f, 1e-3f);
}

// A flight that has become (almost) exactly horizontal would bounce between the side walls for ever;
// one at 1.4 degrees took a minute of game time to come down the field.
TEST_F(LauncherTest, FlatFlightIsTurnedSlightlyDown) {
    GatherFirst();
    for (Vec2 velocity : {Vec2{10, 0}, Vec2{-10, 0.05f}, Vec2{-10, 0.25f}, Vec2{10, -0.45f}}) {
        SCOPED_TRACE(velocity.x);
        sv::Ball* ball = Fly(launcher, {0, 0}, velocity);
        Frames(1);
        const Vec2 v = ball->Rb2D()->velocity();
        EXPECT_NEAR(std::atan2(-v.y, std::fabs(v.x)) * eng::kRad2Deg, sv::launcher::kFlatFlightTurn, 0.05f);
        EXPECT_EQ(v.x > 0, velocity.x > 0);
        launcher->ForceReset();
        ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));
    }
}

// A ball found outside the field (through a wall, a glitch) is caught at the floor under where it
// left, counted back, and the volley ends.
TEST_F(LauncherTest, BallOutsideTheFieldIsCaughtAtTheFloor) {
    GatherFirst();
    turnEndCount = 0;
    sv::Ball* ball = Fly(launcher, {3.4f, 1.0f}, {10, 0.1f});
    Frames(1);
    EXPECT_FALSE(ball->isthrow);
    EXPECT_NEAR(ball->transform().position().x, sv::board::kWallX - sv::launcher::kBallRadius, 1e-4f);
    EXPECT_NEAR(ball->transform().position().y, sv::launcher::kFloorY + sv::launcher::kBallRadius, 1e-4f);
    EXPECT_TRUE(eng::logcapture::Contains("ball out of the field: Ball_0", eng::LogLevel::Warning));
    for (size_t i = 1; i < 4; ++i) launcher->ReturnBalls(BallAt(i));
    EXPECT_EQ(turnEndCount, 1);
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));
    EXPECT_NEAR(launcher->transform().position().x, sv::board::kWallX - sv::launcher::kBallRadius, 1e-4f);
}

// Whatever stopped it, a ball at rest in flight would keep the volley from ending: after two game
// seconds without moving it is caught at the floor, with one warning, and the volley ends.
TEST_F(LauncherTest, BallStandingStillInFlightIsCaughtAtTheFloorAfterTwoSeconds) {
    GatherFirst();
    turnEndCount = 0;
    launcher->EndDrag();
    Frames(30);  // the whole volley is out
    // The others are home; the first stands still in the field.
    for (size_t i = 1; i < 4; ++i) {
        launcher->ReturnBalls(BallAt(i));
        launcher->ResetBallState(BallAt(i));
    }
    sv::Ball* ball = BallAt(0);
    ball->transform().SetPosition({-1.8f, 0.6f});
    ball->Rb2D()->SetVelocity({});
    eng::logcapture::Clear();
    int frames = 0;
    for (; frames < 240 && ball->isthrow; ++frames) Frames(1);
    EXPECT_NEAR(frames * kFrame, 2.0f, 2 * kFrame);
    EXPECT_EQ(turnEndCount, 1);
    const auto& lines = eng::logcapture::Entries();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const eng::LogEntry& e) {
                                return e.level == eng::LogLevel::Warning &&
                                       e.text.find("ball stuck in flight: Ball_0") != std::string::npos;
                            }),
              1);
}

TEST_F(LauncherTest, ABallThatKeepsMovingIsNeverCaughtAsStill) {
    GatherFirst();
    sv::Ball* ball = Fly(launcher, {0, 0}, {0.2f, 10});
    eng::logcapture::Clear();
    Frames(static_cast<int>(4 / kFrame));
    EXPECT_FALSE(eng::logcapture::Contains("ball stuck in flight"));
    EXPECT_FALSE(ball->isthrow) << "came down to the floor by itself";
}

TEST_F(LauncherTest, BuffDoublesTheDamageUntilTheNextGathering) {
    GatherFirst();
    sv::Ball* ball = Fly(launcher, {0, 0}, {0, 10});
    ball->BuffBall();
    ball->BuffBall();
    EXPECT_EQ(ball->Damage(), 2);
    EXPECT_TRUE(ball->IsBuff());
    launcher->ForceReset();
    EXPECT_EQ(ball->Damage(), 1);
    EXPECT_FALSE(ball->IsBuff());

    ball->PowerUp(true, 2);
    ball->BuffBall();  // a super ball is never buffed
    EXPECT_EQ(ball->Damage(), 1);
}

}  // namespace
}  // namespace launcher_test
