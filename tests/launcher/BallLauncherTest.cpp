// The launcher's balls, the volley and its end, the gathering, the speed-up and the early recall.
#include <cmath>
#include <optional>
#include <vector>

#include "LauncherFixture.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Canvas.h"

namespace launcher_test {
namespace {

using eng::Vec2;

TEST_F(LauncherTest, StartsWithFourBallsOfWhichOnlyTheFirstShows) {
    GatherFirst();
    ASSERT_EQ(launcher->Balls().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(BallAt(i)->name(), "Ball_" + std::to_string(i));
        EXPECT_EQ(BallAt(i)->IsSpriteShown(), i == 0);
        EXPECT_FALSE(BallAt(i)->isthrow);
    }
    EXPECT_EQ(launcher->txtBallCounts->text, "X 4");
    EXPECT_FLOAT_EQ(launcher->transform().position().x, 0);
    EXPECT_EQ(turnEndCount, 1);  // the first gathering closes a turn too
    EXPECT_EQ(launcher->BallsReady(), 0);
}

// Balls reported back one by one (as the catcher, a black hole or a super ball's reset would): the
// volley ends on the last ball of it, whatever was reported twice on the way.
TEST_F(LauncherTest, VolleyEndsWhenEveryBallOfItIsBackAndNotBefore) {
    GatherFirst();
    turnEndCount = 0;
    launcher->EndDrag();
    ASSERT_FALSE(launcher->IsReadyToLaunch());
    BallAt(2)->transform().SetPosition({1.5f, -3.6f, 0});
    launcher->ReturnBalls(BallAt(2));  // the first back: the next launch point
    launcher->ReturnBalls(BallAt(2));  // reported again: counts nothing
    launcher->ReturnBalls(BallAt(0));
    BallAt(3)->transform().SetPosition({-2, -3.6f, 0});
    launcher->ReturnBalls(BallAt(3));
    launcher->ReturnBalls(BallAt(0));
    EXPECT_EQ(turnEndCount, 0);
    EXPECT_EQ(launcher->BallsReady(), 3);
    launcher->ReturnBalls(BallAt(1));
    EXPECT_EQ(turnEndCount, 1);
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));
    EXPECT_NEAR(launcher->transform().position().x, 1.5f, 1e-4f);
    for (const auto& b : launcher->Balls()) EXPECT_NEAR(b->transform().position().x, 1.5f, 1e-4f);
}

// A real flight: the balls bounce off the walls, come down to the floor one by one, and the launcher
// gathers them where the first one landed.
TEST_F(LauncherTest, RealVolleyGathersAtTheFirstBallsLandingPoint) {
    GatherFirst();
    turnEndCount = 0;
    Tap({2.0f, 0.0f});
    ASSERT_FALSE(launcher->IsReadyToLaunch());
    // Where the first ball to land stopped, seen from outside the launcher.
    std::vector<bool> flew(launcher->Balls().size(), false);
    std::optional<float> firstX;
    bool endedEarly = false;
    ASSERT_TRUE(FramesUntil([&] {
        for (size_t i = 0; i < flew.size(); ++i) {
            if (BallAt(i)->isthrow) flew[i] = true;
            if (flew[i] && !BallAt(i)->isthrow && !firstX) firstX = BallAt(i)->transform().position().x;
        }
        if (turnEndCount > 0 && BallsInFlight() > 0) endedEarly = true;
        return turnEndCount > 0;
    }));
    EXPECT_FALSE(endedEarly);
    ASSERT_TRUE(firstX.has_value());
    EXPECT_GT(std::fabs(*firstX), 0.5f);  // the shot went off to the side: not where it left
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));
    EXPECT_NEAR(launcher->transform().position().x, *firstX, 1e-4f);
    EXPECT_EQ(turnEndCount, 1);
}

TEST_F(LauncherTest, BallMadeDuringAVolleyDoesNotHoldItOpen) {
    GatherFirst();
    turnEndCount = 0;
    launcher->EndDrag();
    launcher->MoreBallsPowerUp(1);
    EXPECT_EQ(launcher->txtBallCounts->text, "X 5");
    EXPECT_EQ(launcher->BallsReady(), 1);
    for (size_t i = 0; i < 4; ++i) launcher->ReturnBalls(BallAt(i));
    EXPECT_EQ(turnEndCount, 1);
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));
    // It flies with the next volley.
    launcher->EndDrag();
    ASSERT_TRUE(FramesUntil([this] { return BallAt(4)->isthrow; }, 60));
}

TEST_F(LauncherTest, RemovingTheBallsAVolleyWaitsForEndsIt) {
    GatherFirst();
    turnEndCount = 0;
    launcher->EndDrag();
    launcher->MoreBallsPowerUp(2);
    for (size_t i = 0; i < 4; ++i) launcher->ReturnBalls(BallAt(i));
    ASSERT_EQ(turnEndCount, 1);
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));

    launcher->EndDrag();
    for (size_t i = 0; i < 4; ++i) launcher->ReturnBalls(BallAt(i));
    EXPECT_EQ(turnEndCount, 1);  // the two bonus balls are still out
    eng::Ref<sv::Ball> bonus = BallAt(5);
    launcher->RemoveBallsPowerUp(2);
    EXPECT_EQ(turnEndCount, 2);
    EXPECT_EQ(launcher->Balls().size(), 4u);
    EXPECT_EQ(launcher->txtBallCounts->text, "X 4");
    Frames(1);
    EXPECT_FALSE(bonus);  // destroyed at the end of the frame
}

// The speed-up runs in game time from the launch; it never goes beyond the top and ends with the volley.
TEST_F(LauncherTest, LongVolleySpeedsTimeUpInSteps) {
    GatherFirst();
    floor->gameObject()->SetActive(false);  // nothing comes back
    launcher->EndDrag();
    const double launchedAt = world.clock().time;
    struct Step {
        double after;
        float scale;
    };
    for (Step step : {Step{4.9, 1}, Step{5.05, 1.5f}, Step{10.05, 2}, Step{15.05, 2.5f}, Step{20.05, 3},
                      Step{25.05, 3}, Step{40, 3}}) {
        SCOPED_TRACE(step.after);
        while (world.clock().time < launchedAt + step.after) Frames(1);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), step.scale);
    }
    EXPECT_TRUE(eng::logcapture::Contains("Time upTime.timeScale 1.5"));
    launcher->ForceReset();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(LauncherTest, ForceResetBetweenVolleysChangesNothing) {
    GatherFirst();
    launcher->EndDrag();
    BallAt(0)->transform().SetPosition({-1, -3.6f, 0});
    for (size_t i = 0; i < 4; ++i) launcher->ReturnBalls(BallAt(i));
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));
    turnEndCount = 0;
    const eng::Vec3 at = launcher->transform().position();

    launcher->ForceReset();
    Frames(30);
    EXPECT_EQ(turnEndCount, 0);
    EXPECT_TRUE(launcher->IsReadyToLaunch());
    EXPECT_EQ(launcher->transform().position(), at);
    EXPECT_FALSE(launcher->panelReturnBalls->enabled());
}

// During a volley the recall button stops the balls in flight and gathers them over timetoball.
TEST_F(LauncherTest, RecallButtonEndsAVolleyEarly) {
    GatherFirst();
    turnEndCount = 0;
    Tap({0.5f, 2.0f});
    Frames(40);
    ASSERT_TRUE(launcher->panelReturnBalls->enabled());
    ASSERT_GT(BallsInFlight(), 0);
    auto* button = world.Find("btnReturnBalls")->GetComponent<eng::Button>();
    ASSERT_TRUE(button->Press());
    EXPECT_EQ(turnEndCount, 1);
    EXPECT_EQ(BallsInFlight(), 0);
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }, 30));
    for (const auto& b : launcher->Balls()) {
        EXPECT_NEAR(b->transform().position().x, 0, 1e-4f);
        EXPECT_EQ(b->Rb2D()->velocity(), Vec2{});
    }
    EXPECT_FALSE(launcher->panelReturnBalls->enabled());
}

// The recall button shows where the power-up buttons were: a tap in its first half second (meant
// for a power-up) leaves the volley flying; one after that recalls it.
TEST_F(LauncherTest, RecallButtonIgnoresATapJustAfterTheLaunch) {
    GatherFirst();
    turnEndCount = 0;
    Tap({0.5f, 2.0f});
    auto* button = world.Find("btnReturnBalls")->GetComponent<eng::Button>();
    for (int frames : {1, 25}) {
        Frames(frames);
        SCOPED_TRACE(frames);
        button->Press();
        EXPECT_EQ(turnEndCount, 0);
        EXPECT_GT(BallsInFlight(), 0);
    }
    Frames(10);
    button->Press();
    EXPECT_EQ(turnEndCount, 1);
}

// A recall in the very frame a ball has left: the ball must not keep the push it was given.
TEST_F(LauncherTest, RecallJustAfterALaunchLeavesEveryBallAtRest) {
    GatherFirst();
    launcher->EndDrag();
    launcher->ForceReset();
    Frames(40);
    ASSERT_TRUE(launcher->IsReadyToLaunch());
    for (const auto& b : launcher->Balls()) {
        EXPECT_EQ(b->Rb2D()->velocity(), Vec2{});
        EXPECT_NEAR(eng::Vec3::Distance(b->transform().position(), launcher->transform().position()), 0,
                    1e-4f);
    }
}

}  // namespace
}  // namespace launcher_test
