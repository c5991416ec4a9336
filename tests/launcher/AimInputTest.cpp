// Aiming with the finger: the pointer areas, the aim floor, the release that fires, the cancel area
// and the flags a release leaves behind.
#include <cmath>

#include "LauncherFixture.h"
#include "engine/render/Renderers.h"
#include "engine/ui/CanvasGroup.h"
#include "launcher/TutorialLauncherHandler.h"

namespace launcher_test {
namespace {

using eng::PointerPhase;
using eng::Vec2;

constexpr Vec2 kLauncher{0, sv::launcher::kLauncherY};

Vec2 Direction(Vec2 to) {
    return (to - kLauncher).Normalized();
}

// A tap (press and release without moving) fires toward the point pressed, raised to the aim floor
// when it is lower.
TEST_F(LauncherTest, TapFiresTowardThePressedPointRaisedToTheFloor) {
    struct Case {
        Vec2 tap;
        Vec2 expected;
    };
    for (Case c : {Case{{1.0f, 1.0f}, Direction({1.0f, 1.0f})}, Case{{1.0f, -3.4f}, Direction({1.0f, -3.1f})},
                   Case{{-0.6f, -3.65f}, Direction({-0.6f, -3.1f})}}) {
        SCOPED_TRACE(c.tap.y);
        GatherFirst();
        Tap(c.tap);
        ASSERT_FALSE(launcher->IsReadyToLaunch());
        EXPECT_NEAR(launcher->LaunchDirection().x, c.expected.x, 2e-3f);
        EXPECT_NEAR(launcher->LaunchDirection().y, c.expected.y, 2e-3f);
        EXPECT_TRUE(BallAt(0)->isthrow);
        EXPECT_FALSE(launcher->launchPreview->IsLineShown());
        launcher->ForceReset();
    }
}

// A tap on the launcher itself points nowhere: nothing flies (the aim floor above the launcher must
// not turn it into a shot straight up), and the next tap elsewhere aims as usual.
TEST_F(LauncherTest, TapOnTheLauncherFiresNothing) {
    GatherFirst();
    for (Vec2 offset : {Vec2{0, 0}, Vec2{0.1f, 0.1f}, Vec2{-0.15f, -0.05f}}) {
        Tap(kLauncher + offset);
        EXPECT_TRUE(launcher->IsReadyToLaunch()) << offset.x;
        EXPECT_EQ(BallsInFlight(), 0);
    }
    Tap({1.0f, 1.0f});
    ASSERT_FALSE(launcher->IsReadyToLaunch());
    EXPECT_NEAR(launcher->LaunchDirection().x, Direction({1.0f, 1.0f}).x, 2e-3f);
}

// The aim step refuses a point too close to tell a direction, and never aims flatter than the
// smallest angle.
TEST_F(LauncherTest, AimStaysAboveTheSmallestAngleAndIgnoresThePointOnTheLauncher) {
    GatherFirst();
    const float lowest = sv::launcher::kMinAimAngle * eng::kDeg2Rad;
    launcher->launchPreview->SetLineAvailable(true);
    launcher->ContinueDrag({2.9f, -3.45f});  // 3 degrees above horizontal
    Vec2 hit = launcher->launchPreview->hitpoint->transform().position().xy() - kLauncher;
    EXPECT_NEAR(std::atan2(hit.y, hit.x), lowest, 1e-3f);
    launcher->ContinueDrag({-2.9f, -3.45f});
    hit = launcher->launchPreview->hitpoint->transform().position().xy() - kLauncher;
    EXPECT_NEAR(std::atan2(hit.y, -hit.x), lowest, 1e-3f);
    launcher->ContinueDrag(kLauncher + Vec2{0.05f, 0.1f});  // on the launcher: the aim stays
    EXPECT_EQ(launcher->launchPreview->hitpoint->transform().position().xy() - kLauncher, hit);
}

// Lifting the finger over the cancel area drops the shot: nothing flies, the aim line hides, the
// cancel area fades out and the next press aims anew.
TEST_F(LauncherTest, ReleaseOverTheCancelAreaFiresNothing) {
    GatherFirst();
    turnEndCount = 0;
    auto* group = launcher->cancelShotHandler->GetComponent<eng::CanvasGroup>();
    Pointer(PointerPhase::Down, {0.5f, 1});
    Pointer(PointerPhase::Move, {0.5f, 0});
    EXPECT_TRUE(launcher->launchPreview->IsLineShown());
    EXPECT_TRUE(group->interactable);
    for (float y : {-1.0f, -2.5f, -3.9f, -4.8f}) Pointer(PointerPhase::Move, {0.5f, y});
    EXPECT_TRUE(launcher->cancelShotHandler->IsSelected());  // the cancel strip is under the floor
    Pointer(PointerPhase::Up, {0.5f, -4.8f});

    EXPECT_TRUE(launcher->IsReadyToLaunch());
    EXPECT_EQ(BallsInFlight(), 0);
    EXPECT_EQ(turnEndCount, 0);
    EXPECT_FALSE(launcher->launchPreview->IsLineShown());
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(launcher->cancelShotHandler->IsSelected());
    EXPECT_FALSE(launcher->isClickInside || launcher->isDrag || launcher->isClickOutsite);
    Frames(30);
    EXPECT_FALSE(launcher->cancelShotHandler->GetComponent<eng::Canvas>()->enabled());

    Drag({0, 0}, {-1, 1});
    EXPECT_FALSE(launcher->IsReadyToLaunch());
    EXPECT_NEAR(launcher->LaunchDirection().x, Direction({-1, 1}).x, 2e-3f);
}

// Leaving the inner area over the outer one keeps the aim following the finger; the release fires
// along it and leaves no aiming flag behind, so the aim point stays put during the volley.
TEST_F(LauncherTest, ReleaseAfterAimingOverTheOuterAreaClearsEveryFlag) {
    GatherFirst();
    // The strip between the cancel area and the floor belongs to the outer area only.
    const Vec2 outer{2.0f, sv::launcher::kFloorY - 0.12f};
    Pointer(PointerPhase::Down, {1, 0});
    Pointer(PointerPhase::Move, {1.5f, -2});
    Pointer(PointerPhase::Move, outer);
    EXPECT_TRUE(launcher->isClickOutsite);
    EXPECT_FALSE(launcher->isDrag);
    Pointer(PointerPhase::Up, outer);
    ASSERT_FALSE(launcher->IsReadyToLaunch());
    EXPECT_NEAR(launcher->LaunchDirection().x, Direction({outer.x, -3.1f}).x, 2e-3f);
    EXPECT_FALSE(launcher->isClickOutsite || launcher->isClickInside || launcher->isDrag);
    const Vec2 aimed = launcher->WorldPosition();
    eng::Input::Pointer(PointerPhase::Move, Screen({-2, 2}));
    Frames(5);
    EXPECT_EQ(launcher->WorldPosition(), aimed);
}

TEST_F(LauncherTest, PressDuringAVolleyDoesNothing) {
    GatherFirst();
    Tap({0, 2});
    Frames(5);
    Drag({1, 1}, {2, 2});
    EXPECT_FALSE(launcher->launchPreview->IsLineShown());
    EXPECT_FALSE(launcher->isClickInside);
    EXPECT_NEAR(launcher->LaunchDirection().x, 0, 1e-4f);
}

// The guide sweeps with the aim line until the player's first aim movement hides it; starting it again
// replaces the running sweep.
TEST_F(LauncherTest, TutorialGuideSweepsUntilTheFirstAim) {
    GatherFirst();
    sv::TutorialLauncherHandler* guide = launcher->tutoHandler.get();
    ASSERT_FALSE(guide->gameObject()->activeSelf());
    guide->gameObject()->SetActive(true);
    guide->StartMoveTutorial();
    guide->StartMoveTutorial();
    EXPECT_EQ(world.tweens().Count(), 1u);
    Frames(90);
    EXPECT_TRUE(guide->IsSweeping());
    EXPECT_TRUE(launcher->launchPreview->IsLineShown());
    // At most one bounce: the line ends at its first wall.
    EXPECT_LE(launcher->launchPreview->LaunchPreview2d()->positionCount(), 3);

    Pointer(PointerPhase::Down, {0.5f, 0.5f});
    EXPECT_FALSE(guide->gameObject()->activeSelf());
    EXPECT_FALSE(guide->IsSweeping());
    Pointer(PointerPhase::Up, {0.5f, 0.5f});
}

}  // namespace
}  // namespace launcher_test
