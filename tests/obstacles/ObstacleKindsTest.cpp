// What each kind of obstacle does to a ball: plain obstacles deflect it, the black hole sends it home,
// the worm hole holds and throws it, the containers open after their hits or escape.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/Events.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Renderers.h"
#include "gameplay/Block.h"
#include "obstacles/AstronautItemObstacle.h"
#include "obstacles/BlackHoleObstacle.h"
#include "obstacles/ObstacleFixture.h"
#include "obstacles/PermanentBallItemObstacle.h"
#include "obstacles/WormHoleObstacle.h"
#include "powerups/PowerUpHandler.h"
#include "powerups/PowerUpManager.h"
#include "scenes/ObstacleValues.h"

namespace {

using eng::Vec2;
using obstacle_test::ObstacleTest;
using sv::ObstaculeType;

// Measures in the xy plane only, so the depth an object is drawn at does not count.
float DistanceTo(const eng::Component* a, Vec2 point) {
    return (a->transform().position().xy() - point).Length();
}

// Plain obstacles.

TEST_F(ObstacleTest, AnObstacleDriftsAtItsSpeedInsideItsBoundsOverTheBlocksWhateverTheBallsDo) {
    // A block stands in the field, so the drift is checked with something in it that the meteor
    // has to pass over.
    sv::BoardPrefabs::BuildBlock(nullptr, sv::CellType::Block)->gameObject()->SetActive(true);
    auto* meteor = Place(ObstaculeType::WanderingMeteorChico, {0.3f, 0.2f}, 1.4f);
    // Gives a direction only: this vector is about 1.04 long, and the obstacle itself brings its
    // speed to the 1.4 it was placed with.
    meteor->Rb2D()->SetVelocity({-1, 0.3f});
    // Sent straight up at the meteor's starting x, so a hit that changed its speed for good would
    // be noticed.
    Fly(0, {0.3f, -1.5f}, {0, 10});
    float lowest = 10, highest = -10, leftmost = 10, rightmost = -10;
    bool offLastFrame = false;
    // Twenty seconds, in which the meteor travels about 28 units.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frames(1);
        eng::Vec3 at = meteor->transform().position();
        lowest = std::min(lowest, at.y), highest = std::max(highest, at.y);
        leftmost = std::min(leftmost, at.x), rightmost = std::max(rightmost, at.x);
        // A bounce in the frame's last physics step shows until the next step puts the speed back.
        const bool off = std::fabs(meteor->Rb2D()->velocity().Length() - 1.4f) > 1e-3f;
        // One frame off the speed may be a bounce caught before its correction; two in a row mean
        // that the speed was not put back.
        ASSERT_FALSE(off && offLastFrame) << "frame " << frame;
        offLastFrame = off;
    }
    EXPECT_GT(leftmost, -sv::obstacle::kBoundsX);
    EXPECT_LT(rightmost, sv::obstacle::kBoundsX);
    EXPECT_GT(lowest, sv::obstacle::kBoundsFloorY);
    EXPECT_LT(highest, sv::obstacle::kBoundsTopY);
    EXPECT_LT(rightmost - leftmost, 2 * sv::obstacle::kBoundsX) << "it bounced off the bounds";
}

TEST_F(ObstacleTest, ABallBouncesOffAPlainObstacle) {
    auto* satellite = Place(ObstaculeType::Satelite2Helices, {0, 0.5f});
    sv::Ball* ball = Fly(0, {0, -1}, {0, 10});
    ASSERT_TRUE(FramesUntil([&] { return ball->Rb2D()->velocity().y < 0; }, 60));
    // Still below the satellite's centre, so the ball turned at its underside and did not pass
    // through and come back from something higher.
    EXPECT_LT(ball->transform().position().y, satellite->transform().position().y);
    EXPECT_TRUE(ball->isthrow) << "a plain obstacle leaves the ball in flight";
}

// The black hole.

TEST_F(ObstacleTest, ABlackHoleSendsEveryBallOfAVolleyHomeOnceEach) {
    Place<sv::BlackHoleObstacle>(ObstaculeType::BlackHole, {0, -1});
    GatherFirst();
    // Cleared after the gathering, so that only the volley launched next is counted.
    turnEndCount = 0;
    Tap({0, 0});
    float highest = -10;
    ASSERT_TRUE(FramesUntil([&] {
        // The highest point of any ball is followed on every frame, since a ball that slipped past
        // could be home again before the volley ends.
        for (const auto& b : launcher->Balls()) highest = std::max(highest, b->transform().position().y);
        return turnEndCount > 0;
    }));
    EXPECT_LT(highest, -0.4f) << "no ball got past the hole";
    EXPECT_EQ(turnEndCount, 1);
    // The turn's end does not by itself mean that the launcher can shoot again, so readiness is
    // waited for before the resting places are read.
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch(); }));
    for (const auto& b : launcher->Balls()) {
        EXPECT_FALSE(b->isthrow);
        EXPECT_NEAR(b->transform().position().y, launcher->transform().position().y, 1e-4f);
    }
}

// Each ball waits 0.2 seconds of its own. The first goes in at the start and the other two after
// about 0.15, so another 0.1 ends the first wait at about 0.25 with the others near 0.1. A further
// 0.15 ends theirs too, and only then does the hole narrow.
TEST_F(ObstacleTest, ABlackHoleWidensOnceAndNarrowsAFifthOfASecondAfterTheLastBall) {
    auto* hole = Place<sv::BlackHoleObstacle>(ObstaculeType::BlackHole, {0, 0});
    eng::Animator* anim = hole->Anim();
    Frames(1);
    EXPECT_EQ(anim->currentClip(), "Idle");
    hole->OnBallCollider(Fly(0, {0, 0}));
    Frames(1);
    EXPECT_EQ(anim->currentClip(), "Wide");
    Run(0.15f);  // the widening has played out
    // The clip has to be finished before the next balls arrive: had they started it again, its
    // time would be below 1 one frame later.
    ASSERT_EQ(anim->normalizedTime(), 1.0f);
    hole->OnBallCollider(Fly(1, {0, 0}));
    hole->OnBallCollider(Fly(2, {0, 0}));
    Frames(1);
    EXPECT_EQ(anim->currentClip(), "Wide");
    EXPECT_EQ(anim->normalizedTime(), 1.0f) << "a hole already wide is not widened again";
    EXPECT_EQ(hole->BallsInHole(), 3);
    Run(0.1f);  // the first ball's wait is over, the others' are not
    EXPECT_EQ(hole->BallsInHole(), 2);
    EXPECT_EQ(anim->currentClip(), "Wide");
    Run(0.15f);
    EXPECT_EQ(hole->BallsInHole(), 0);
    EXPECT_EQ(anim->currentClip(), "Reduce");
}

TEST_F(ObstacleTest, ASuperBallExplodesInABlackHoleInsteadOfBeingSentHome) {
    auto* hole = Place<sv::BlackHoleObstacle>(ObstaculeType::BlackHole, {0, 1});
    GatherFirst();
    // Launches the volley, so the first ball is truly in flight and known to the launcher when it
    // meets the hole.
    launcher->EndDrag();
    Frames(1);
    sv::Ball* ball = BallAt(0);
    ASSERT_TRUE(ball->isthrow);
    // Turns the ball into a super ball while it flies; the hole must look at this before it sends
    // anything home.
    ball->PowerUp(true, 1);
    hole->OnBallCollider(ball);
    EXPECT_FALSE(ball->IsSpriteShown()) << "exploded";
    EXPECT_FALSE(ball->isthrow);
    EXPECT_EQ(launcher->BallsReady(), 0) << "the hole did not count it back";
}

// A ball the launcher has already counted back (it met the catcher in the same step) is left alone.
TEST_F(ObstacleTest, HolesLeaveABallThatIsNoLongerInFlight) {
    for (ObstaculeType kind : {ObstaculeType::BlackHole, ObstaculeType::WormHole}) {
        auto* hole = Place(kind, {0, 0});
        // Placed off the hole's centre, so that being pulled in would show as a change of
        // position.
        sv::Ball* ball = Fly(0, {0.2f, -0.1f}, {0, 10});
        // The in-flight flag is all that marks the ball as finished; its collider and its speed
        // are still those of a flying ball.
        ball->isthrow = false;
        hole->OnBallCollider(ball);
        EXPECT_NEAR(DistanceTo(ball, {0.2f, -0.1f}), 0, 1e-5f) << sv::ToString(kind);
        EXPECT_TRUE(ball->BallCollider()->enabled()) << sv::ToString(kind);
        EXPECT_FALSE(ball->isInWormHole) << sv::ToString(kind);
        // Put away before the next round, or the two holes would lie on the same spot.
        hole->DestroyObstacule();
    }
}

// The worm hole.

TEST_F(ObstacleTest, AWormHoleThrowsBallsAwayFromTheNearestEdges) {
    // One position of the hole and the range its throws must keep to; only a hole far from the
    // edges may use the whole circle.
    struct Case {
        Vec2 hole;
        bool anyDirection;
        float minX, maxX, minY, maxY;  // bounds of the direction's components
    };
    const std::vector<Case> cases{
        {{0, 0}, true, -1, 1, -1, 1},
        {{2.5f, 3.5f}, false, -1, 0, -1, 0},  // corner: the lower-left quarter only
        {{-2.5f, 0}, false, 0, 1, -1, 1},     // left side: back to the right
        {{2.5f, 0}, false, -1, 0, -1, 1},
        {{0, -2}, false, -1, 1, 0, 1},     // low: upward only
        {{0, 3.5f}, false, -1, 1, -1, 0},  // high: downward only
    };
    for (const Case& c : cases) {
        bool sawLeft = false, sawRight = false, sawUp = false, sawDown = false;
        for (int i = 0; i <= 40; ++i) {
            // The second argument runs from 0 to 1 and picks the angle within the allowed range.
            // Stepping through it in fortieths covers both ends and the middle without any random
            // draw.
            Vec2 d = sv::WormHoleObstacle::LaunchDirection(c.hole, static_cast<float>(i) / 40);
            EXPECT_NEAR(d.Length(), 1, 1e-5f);
            EXPECT_GE(d.x, c.minX - 1e-5f) << c.hole.x << "," << c.hole.y;
            EXPECT_LE(d.x, c.maxX + 1e-5f) << c.hole.x << "," << c.hole.y;
            EXPECT_GE(d.y, c.minY - 1e-5f) << c.hole.x << "," << c.hole.y;
            EXPECT_LE(d.y, c.maxY + 1e-5f) << c.hole.x << "," << c.hole.y;
            // Half a unit along an axis counts as having seen that side, which keeps near-vertical
            // or near-horizontal directions from counting for both.
            sawLeft |= d.x<-0.5f, sawRight |= d.x> 0.5f, sawUp |= d.y > 0.5f, sawDown |= d.y < -0.5f;
        }
        // The bounds of the free case hold for any unit vector, so it also has to show that all
        // four sides are really used.
        if (c.anyDirection) {
            EXPECT_TRUE(sawLeft && sawRight && sawUp && sawDown);
        }
    }
}

TEST_F(ObstacleTest, AWormHoleHoldsABallForASecondStandingStillThenThrowsItOut) {
    auto* hole = Place<sv::WormHoleObstacle>(ObstaculeType::WormHole, {0.5f, 0.5f}, 0.5f);
    Frames(2);
    // Enters 0.1 to the side and 0.2 below the centre, so the jump to the centre can be told from
    // staying put.
    sv::Ball* ball = Fly(0, {0.6f, 0.3f}, {0, 10});
    hole->OnBallCollider(ball);
    // Read once the ball is in, because that is where the hole stops; later distances are measured
    // from here.
    const Vec2 held = hole->transform().position().xy();
    EXPECT_NEAR(DistanceTo(ball, held), 0, 1e-5f);
    EXPECT_FALSE(ball->isthrow);
    EXPECT_TRUE(ball->isInWormHole);
    EXPECT_FALSE(ball->BallCollider()->enabled());
    // A kinematic body is not pushed by contacts, so other balls cannot shift the hole while it
    // holds one.
    EXPECT_EQ(hole->Rb2D()->bodyType(), eng::RigidbodyType2D::Kinematic);

    int frames = 0;
    // The comma expression counts each frame and then gives the flag as the condition.
    ASSERT_TRUE(FramesUntil([&] { return ++frames, ball->isthrow; }, 120));
    // The hold is one second; three frames of slack cover the steps on which it starts and ends.
    EXPECT_NEAR(frames * kFrame, 1.0f, 3 * kFrame);
    EXPECT_NEAR(DistanceTo(hole, held), 0, 1e-5f) << "the hole stood still";
    // The ball comes out on a circle around the hole and not at its centre.
    EXPECT_NEAR(DistanceTo(ball, held), hole->radioWormHoleLaunch, 1e-4f);
    EXPECT_TRUE(ball->BallCollider()->enabled());
    const Vec2 away = (ball->transform().position().xy() - held).Normalized();
    Frames(2);
    EXPECT_NEAR(ball->Rb2D()->velocity().Length(), ball->moveSpeed, 1e-3f);
    // A dot product above 0.999 allows less than three degrees between the flight and the line
    // from the hole to the ball.
    EXPECT_GT(Vec2::Dot(ball->Rb2D()->velocity().Normalized(), away), 0.999f) << "sent away from the hole";
    EXPECT_EQ(hole->Rb2D()->bodyType(), eng::RigidbodyType2D::Dynamic);
    EXPECT_NEAR(hole->Rb2D()->velocity().Length(), 0.5f, 1e-3f) << "the hole drifts off again";
    EXPECT_FALSE(ball->isInWormHole) << "out of the hole";
    EXPECT_TRUE(ball->wormHolePassed);
    // The passed mark makes the hole ignore this call. Without it a ball let out close to the hole
    // could be caught again and again.
    hole->OnBallCollider(ball);
    EXPECT_TRUE(ball->isthrow) << "not taken a second time: once through a worm hole in a flight";
}

// A ball let out of a worm hole that then stands still on a block is freed by the block like any
// other ball.
TEST_F(ObstacleTest, ABallOutOfAWormHoleStuckOnABlockIsFreed) {
    auto* hole = Place<sv::WormHoleObstacle>(ObstaculeType::WormHole, {0.5f, 0.5f});
    sv::Ball* ball = Fly(0, {0.6f, 0.3f}, {0, 10});
    hole->OnBallCollider(ball);
    ASSERT_TRUE(FramesUntil([&] { return ball->isthrow; }, 120));
    sv::Block* block = pool->GetBlock(sv::CellType::Block);
    ASSERT_NE(block, nullptr);
    block->SetHits(5, 0, false);
    // Standing still while touching the block is what makes the ball count as stuck.
    ball->Rb2D()->SetVelocity({});
    // Built by hand with the parts that the physics world would pass, so the block's check runs
    // without waiting for a real contact.
    eng::Collision2D contact;
    contact.gameObject = ball->gameObject();
    contact.collider = ball->BallCollider();
    contact.rigidbody = ball->Rb2D();
    // The log is emptied first, so the warning can only come from the call that follows.
    eng::logcapture::Clear();
    block->OnCollisionStay2D(contact);
    EXPECT_TRUE(eng::logcapture::Contains("force ball stuck", eng::LogLevel::Warning));
    EXPECT_EQ(block->HealthPoints(), 4) << "the rescue counts as a hit";
}

// The first ball goes in at 0 seconds and the second at 0.5. At 1.1 the first is out while the
// second has waited 0.6, so the hole must stay put. At 1.6 the second is out as well and the hole
// drifts on.
TEST_F(ObstacleTest, AWormHoleStandsStillUntilTheLastOfItsBallsHasLeft) {
    auto* hole = Place<sv::WormHoleObstacle>(ObstaculeType::WormHole, {0, 0}, 0.5f);
    Frames(2);
    const Vec2 held = hole->transform().position().xy();
    hole->OnBallCollider(Fly(0, held));
    Run(0.5f);
    hole->OnBallCollider(Fly(1, held));
    EXPECT_EQ(hole->BallsInHole(), 2);
    Run(0.6f);  // the first ball is out
    EXPECT_TRUE(BallAt(0)->isthrow);
    EXPECT_EQ(hole->BallsInHole(), 1);
    EXPECT_EQ(hole->Rb2D()->bodyType(), eng::RigidbodyType2D::Kinematic);
    EXPECT_NEAR(DistanceTo(hole, held), 0, 1e-5f);
    Run(0.5f);
    EXPECT_TRUE(BallAt(1)->isthrow);
    EXPECT_EQ(hole->BallsInHole(), 0);
    EXPECT_NEAR(hole->Rb2D()->velocity().Length(), 0.5f, 1e-3f);
}

// The level won (or a recall) gathers the balls a worm hole holds at the launcher: they are not thrown
// out afterwards, and each ball counts once in the next volley. The hole's count never goes below
// zero, so the next ball through it sets it moving again.
TEST_F(ObstacleTest, BallsHeldByAWormHoleWhenTheVolleyEndsStayHomeAndCountOnceNextTime) {
    auto* hole = Place<sv::WormHoleObstacle>(ObstaculeType::WormHole, {0, -1}, 0.5f);
    GatherFirst();
    turnEndCount = 0;
    Tap({0, 0});
    // Stops as soon as the hole holds a ball, so the reset comes in the middle of the hold.
    ASSERT_TRUE(FramesUntil([&] { return hole->BallsInHole() > 0; }, 120));
    launcher->ResetLaunch(0.25f, [] {});  // what the level controller does when the last block falls
    // The hole lets go during the reset call itself: no frame has run since.
    EXPECT_EQ(hole->BallsInHole(), 0);
    EXPECT_EQ(hole->Rb2D()->bodyType(), eng::RigidbodyType2D::Dynamic);
    // Longer than the one-second hold, so a release still pending from before the reset would have
    // thrown its ball by now.
    Run(1.5f);
    for (const auto& b : launcher->Balls()) {
        EXPECT_FALSE(b->isthrow) << "not thrown out after the volley's end";
        EXPECT_NEAR(b->transform().position().y, launcher->transform().position().y, 1e-4f);
    }
    EXPECT_EQ(turnEndCount, 1);
    EXPECT_NEAR(hole->Rb2D()->velocity().Length(), 0, 1e-5f) << "the end of the volley gives no push";

    ASSERT_TRUE(launcher->IsReadyToLaunch());
    // The hole's present x is used for the aim, so that the second volley meets it wherever it now
    // stands.
    const float holeX = hole->transform().position().x;
    Tap({holeX, 0});
    ASSERT_TRUE(FramesUntil([&] { return hole->BallsInHole() > 0; }, 120));
    // The count has to come back to exactly 0 for the hole to start moving again, which is why a
    // release counted twice would matter.
    ASSERT_TRUE(FramesUntil([&] { return hole->BallsInHole() == 0; }, 180));
    Frames(2);
    EXPECT_NEAR(hole->Rb2D()->velocity().Length(), 0.5f, 1e-3f) << "moving again";
    // The reset ended the first volley and this is the end of the second, hence 2.
    ASSERT_TRUE(FramesUntil([&] { return turnEndCount == 2; }, 60 * 60));
    // Half a second more would bring out an extra turn end from a ball counted twice.
    Run(0.5f);
    EXPECT_EQ(turnEndCount, 2) << "the volley ended once, when every ball was back";
    EXPECT_EQ(BallsInFlight(), 0);
}

TEST_F(ObstacleTest, AWormHoleClearedWhileHoldingABallLetsItGo) {
    auto* hole = Place<sv::WormHoleObstacle>(ObstaculeType::WormHole, {-0.5f, 0}, 0.5f);
    Frames(2);
    const Vec2 held = hole->transform().position().xy();
    sv::Ball* ball = Fly(0, held);
    hole->OnBallCollider(ball);
    // Well short of the one-second hold, so the release seen next comes from clearing the hole and
    // not from its timer.
    Run(0.3f);
    hole->DestroyObstacule();
    // Checked without running a frame: clearing throws the ball out within the call, because a
    // hole put away could no longer do it later.
    EXPECT_TRUE(ball->isthrow);
    EXPECT_TRUE(ball->BallCollider()->enabled());
    EXPECT_NEAR(DistanceTo(ball, held), hole->radioWormHoleLaunch, 1e-4f);
    EXPECT_EQ(hole->BallsInHole(), 0);
}

// A ball that stands still long enough falls asleep in the physics world, which then holds its
// velocity at zero: let out of a hole whose clearing comes just as that happens, it must still fly.
TEST_F(ObstacleTest, ABallLetOutOfAClearedWormHoleFliesAtItsSpeedHoweverLongItWasHeld) {
    // Steps through the hold one frame at a time, so that some round clears the hole just as the
    // ball falls asleep. Even the longest round is shorter than the hold, so it is always the
    // clearing that lets the ball out.
    for (int heldFrames = 12; heldFrames <= 48; ++heldFrames) {
        auto* hole = Place<sv::WormHoleObstacle>(ObstaculeType::WormHole, {-0.5f, 0});
        Frames(2);
        const Vec2 held = hole->transform().position().xy();
        sv::Ball* ball = Fly(0, held);
        // Every round uses the same ball, and the mark left by the last hole would make this one
        // ignore it.
        ball->wormHolePassed = false;
        hole->OnBallCollider(ball);
        Frames(heldFrames);
        hole->DestroyObstacule();
        const Vec2 out = ball->transform().position().xy();
        Frames(3);
        EXPECT_NEAR(ball->Rb2D()->velocity().Length(), ball->moveSpeed, 1e-3f)
            << heldFrames << " frames held";
        EXPECT_GT(DistanceTo(ball, out), 0.1f) << heldFrames << " frames held";
        // Taken out of flight and switched off, so the ball does not wander into the next round
        // while its hole is being placed.
        ball->isthrow = false;
        ball->gameObject()->SetActive(false);
    }
}

// Put out into a pocket between blocks a ball is wedged at rest for good: the hole finds the clear
// way out, here the one gap in a ring of blocks, whatever angle it draws.
TEST_F(ObstacleTest, AWormHoleAmongBlocksPutsItsBallOutWhereNothingWedgesIt) {
    const Vec2 centre{0, 0.45f};
    // Seven of the eight neighbours are filled. The missing cell is (1, 0), so the only way out is
    // to the right. The block for (1, -1), for example, stands at x = 0.455 and y = 0.45 - 0.45 =
    // 0.
    for (const Vec2 cell :
         {Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}, Vec2{-1, 0}, Vec2{-1, 1}, Vec2{0, 1}, Vec2{1, 1}}) {
        sv::Block* block = sv::BoardPrefabs::BuildBlock(nullptr, sv::CellType::Block);
        block->ReScale(0.7f);
        block->transform().SetPosition(eng::Vec3(centre + Vec2{cell.x * 0.455f, cell.y * 0.45f}));
        block->gameObject()->SetActive(true);
    }
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        // Each seed gives the hole another sequence of draws, so the way out is not found by one
        // lucky angle.
        eng::Random::InitState(seed);
        auto* hole = Place<sv::WormHoleObstacle>(ObstaculeType::WormHole, centre);
        Frames(2);
        sv::Ball* ball = Fly(0, centre);
        ball->wormHolePassed = false;
        hole->OnBallCollider(ball);
        ASSERT_TRUE(FramesUntil([&] { return ball->isthrow; }, 120));
        const Vec2 out = ball->transform().position().xy();
        // Only the open side lies that far to the right at the height of the centre, so this x
        // alone proves that the gap was used.
        EXPECT_GT(out.x - centre.x, 0.3f) << "seed " << seed << ": out through the gap";
        Frames(10);
        EXPECT_NEAR(ball->Rb2D()->velocity().Length(), ball->moveSpeed, 1e-3f) << "seed " << seed;
        // Having the right speed is not enough, since a wedged ball could be given one on each
        // step; it must also have moved away.
        EXPECT_GT(DistanceTo(ball, out), 0.5f) << "seed " << seed;
        ball->isthrow = false;
        ball->gameObject()->SetActive(false);
        hole->DestroyObstacule();
        Frames(1);
    }
}

// Item containers.

struct ProbePU : sv::PowerUpHandler {
    // Counts how often the effect ran, apart from the uses left in the inventory, so the tests can
    // tell a reward that is stored from one that takes effect at once.
    int activations = 0;
    void Activate() override { ++activations; }
    void Reset() override {}
};

// Adds a power-up inventory with two probes to the obstacle world, since opening a container pays
// its reward into the inventory's handler of the same type. Containers themselves come from the
// pool by the name of their template.
class ContainerTest : public ObstacleTest {
  protected:
    ContainerTest() {
        world.Build([this](eng::World& w) {
            auto* inventory = w.CreateGameObject("PowerUpManager")->AddComponent<sv::PowerUpManager>();
            for (sv::PowerUpType type : {sv::PowerUpType::RowDestroy, sv::PowerUpType::AddBalls}) {
                auto* probe = w.CreateGameObject("probe")->AddComponent<ProbePU>();
                probe->type = type;
                inventory->powerUps.emplace_back(probe);
                (type == sv::PowerUpType::RowDestroy ? rowDestroy : addBalls) = probe;
            }
        });
        catalogue = sv::ObstaclePrefabs::ContainerTemplates();
        Frames(1);
    }
    /// A container from the pool with these hits and times, as the spawner places it.
    template <class T>
    T* Container(const std::string& name, int hits, float escape = 30, float hurry = 5) {
        // An unknown name makes at() throw, which fails the test at once instead of adding an
        // empty template.
        auto* container = pool->GetContainerObstacle<T>(catalogue.at(name));
        EXPECT_NE(container, nullptr);
        container->unlockBallHit = hits;
        container->timeSecondsEscape = escape;
        container->lastSecondsHurryUp = hurry;
        container->moveSpeed = 0;
        // Enabled again with these values.
        container->gameObject()->SetActive(false);
        container->gameObject()->SetActive(true);
        // Starts the hits and the clock afresh, since a container from the pool may still carry
        // the state of its last use.
        container->ResetObstacile();
        return container;
    }
    std::map<std::string, sv::ContainerTemplate> catalogue;
    ProbePU* rowDestroy = nullptr;
    ProbePU* addBalls = nullptr;
};

TEST_F(ContainerTest, AContainerOpensOnItsLastHitCountingDownOnItsLabel) {
    auto* astronaut = Container<sv::AstronautItemObstacle>("AstronautRowDestroy", 3);
    Frames(1);
    EXPECT_EQ(astronaut->txtUnlockValue->text, "3");
    // The label follows within the hit itself, as no frame runs between the call and the check.
    for (const char* left : {"2", "1"}) {
        astronaut->OnBallCollider(BallAt(0));
        EXPECT_EQ(astronaut->txtUnlockValue->text, left);
        EXPECT_TRUE(astronaut->txtUnlockValue->visible);
    }
    // Two of the three hits are spent and nothing is paid yet: the reward belongs to the last hit
    // alone.
    EXPECT_EQ(rowDestroy->PowerUpCountLeft(), 0);
    astronaut->OnBallCollider(BallAt(0));
    EXPECT_FALSE(astronaut->txtUnlockValue->visible) << "hidden at 0";
    EXPECT_EQ(rowDestroy->PowerUpCountLeft(), sv::obstacle::kAstronautPlus);
    EXPECT_EQ(astronaut->txtPlusItemValueAnim->text, "+2");
    EXPECT_FALSE(astronaut->PolygonCollider()->enabled());
    EXPECT_EQ(astronaut->Rb2D()->bodyType(), eng::RigidbodyType2D::Kinematic);
    // The collider is already off, so the call is made directly to show that the count at 0 guards
    // the reward too and does not pay it twice.
    astronaut->OnBallCollider(BallAt(0));
    EXPECT_EQ(rowDestroy->PowerUpCountLeft(), sv::obstacle::kAstronautPlus) << "hits at 0 change nothing";
    Frames(1);
    EXPECT_EQ(astronaut->AnimItemGain()->currentClip(), "ShowPowerUpGain");
    Run(sv::obstacle::kRewardTime + 0.05f);
    EXPECT_FALSE(astronaut->gameObject()->activeSelf()) << "gone at the end of the reward animation";
}

TEST_F(ContainerTest, TheExtraBallContainerRunsTheAddBallsEffectWithoutSpendingAUse) {
    auto* container = Container<sv::PermanentBallItemObstacle>("PermanentBall", 1);
    container->OnBallCollider(BallAt(0));
    // The effect runs once while the uses stay at 0, so the reward neither goes through the
    // inventory nor needs a use to be there.
    EXPECT_EQ(addBalls->activations, 1);
    EXPECT_EQ(addBalls->PowerUpCountLeft(), 0);
    EXPECT_EQ(container->txtPlusItemValueAnim->text, "+5");
}

// With 2 seconds to escape and the last 1 for hurrying, the warning starts at 2 - 1 = 1 second and
// is looked at after 1.1. The escape starts at 2 and is seen at 2.1, and by 3.1 the container has
// left without paying.
TEST_F(ContainerTest, AContainerNotOpenedInTimeWarnsThenEscapesAndCanNoLongerBeHit) {
    auto* astronaut = Container<sv::AstronautItemObstacle>("AstronautRowDestroy", 5, 2, 1);
    Run(1.1f);
    EXPECT_EQ(astronaut->AnimItemGain()->currentClip(), "HurryUp");
    // The hit lands during the warning and takes the life from 5 to 4; only the escape itself
    // closes the container to hits.
    astronaut->OnBallCollider(BallAt(0));
    EXPECT_EQ(astronaut->CurrentLife(), 4) << "still open to hits while hurrying";
    Run(1.0f);
    EXPECT_EQ(astronaut->AnimItemGain()->currentClip(), "GoAway");
    EXPECT_FALSE(astronaut->PolygonCollider()->enabled());
    EXPECT_TRUE(astronaut->gameObject()->activeSelf());
    Run(1.0f);
    EXPECT_FALSE(astronaut->gameObject()->activeSelf());
    EXPECT_EQ(rowDestroy->PowerUpCountLeft(), 0);
}

TEST_F(ContainerTest, CompletingTheLevelRemovesEveryContainerWhateverItsState) {
    auto* closed = Container<sv::AstronautItemObstacle>("AstronautRowDestroy", 5);
    auto* escaping = Container<sv::AstronautItemObstacle>("AstronautSuperBall", 5, 1, 0.5f);
    auto* opening = Container<sv::PermanentBallItemObstacle>("PermanentBall", 1);
    auto* meteor = Place(ObstaculeType::WanderingMeteor, {0, 2});
    // Brings the second container, with its single second, into its escape while the first still
    // has most of its 30 left.
    Run(1.1f);
    // Opened only now, so its reward animation is still playing when the level is completed.
    opening->OnBallCollider(BallAt(0));
    // The collider goes off as the escape begins, which confirms the state this case depends on.
    ASSERT_FALSE(escaping->PolygonCollider()->enabled());
    sv::Events::OnCompleteLevel.Invoke();
    // The containers have different types, so the list names their common base for the loop.
    for (sv::Obstacule* c : std::initializer_list<sv::Obstacule*>{closed, escaping, opening})
        EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_TRUE(meteor->gameObject()->activeSelf()) << "ordinary obstacles go with the spawner's clear";
}

// A container taken from the pool again within the second of an earlier escape is not sent away
// by that escape's end.
TEST_F(ContainerTest, AContainerReusedRightAfterAnEscapeStaysOnTheField) {
    auto* first = Container<sv::AstronautItemObstacle>("AstronautAddBalls", 5, 1, 0.5f);
    // The escape began at 1 second and would end about a second later, so its end is still to come
    // when the level is completed.
    Run(1.1f);  // escaping
    sv::Events::OnCompleteLevel.Invoke();
    auto* again = Container<sv::AstronautItemObstacle>("AstronautAddBalls", 5);
    // With any other object the test would prove nothing, since the earlier escape could not reach
    // it.
    ASSERT_EQ(again, first) << "the idle astronaut of the same reward is reused";
    // Runs past the moment when the first escape would have ended; the new 30 seconds are far from
    // over, so only a leftover of the old one could remove the container.
    Run(1.5f);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_TRUE(again->PolygonCollider()->enabled());
    EXPECT_EQ(again->AnimItemGain()->currentClip(), "Idle");
}

TEST_F(ContainerTest, TheFigureInsideSpinsWhileTheContainerIsOnTheField) {
    auto* astronaut = Container<sv::AstronautItemObstacle>("AstronautSuperBall", 5);
    eng::Transform& figure = astronaut->trsAstronautRotation->transform();
    const float before = figure.localRotation();
    Run(2);
    // The speed is in units of rotation per second, so two seconds give twice its value; the
    // tolerance covers a frame more or less.
    EXPECT_NEAR(figure.localRotation() - before, 2 * astronaut->speedRotation, 0.5f);
    astronaut->DestroyObstacule();
    const float stopped = figure.localRotation();
    Run(1);
    // Compared exactly, because a container that was put away must not turn at all.
    EXPECT_EQ(figure.localRotation(), stopped);
}

}  // namespace
