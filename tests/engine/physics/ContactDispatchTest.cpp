/*
 * Runs small physics scenes frame by frame and checks which contact messages reach which objects,
 * and how often. Most tests build a wall or trigger zone and a moving ball, attach a Recorder that
 * adds lines such as "ball enter wall" to the fixture's shared log, advance until a condition
 * holds, and then examine the log. Tests with several phases clear the log between them, so that
 * each phase is judged alone. The two sides of a pair may be told in either order, which is why
 * paired lines are sorted before they are compared.
 */
#include <algorithm>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::Vec2;

// Compares whole lines, so "ball enter wall" does not count "ball trigger-enter wall".
int Count(const std::vector<std::string>& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// Works on a copy, which leaves the log in the order of arrival.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A missing line gives -1, which is below every real index, so an order check proves something
// only beside a Count check that the line is there.
ptrdiff_t IndexOf(const std::vector<std::string>& log, const std::string& line) {
    auto it = std::find(log.begin(), log.end(), line);
    return it == log.end() ? -1 : it - log.begin();
}

using ContactDispatch = PhysicsTest;

TEST_F(ContactDispatch, BounceSendsEnterThenExitOnceToBothObjects) {
    eng::GameObject* wall = Wall("wall", {2, 0}, {1, 4});
    wall->AddComponent<Recorder>(&log);
    eng::Rigidbody2D* ball = Ball("ball", {0, 0}, {5, 0});
    ball->gameObject()->AddComponent<Recorder>(&log);
    ASSERT_TRUE(FramesUntil([&] { return ball->velocity().x < 0; }));
    // The bounce has just happened; the extra frames leave time for the exit and would reveal a
    // repeated message.
    Frames(30);
    EXPECT_EQ(Count(log, "ball enter wall"), 1);
    EXPECT_EQ(Count(log, "wall enter ball"), 1);
    EXPECT_EQ(Count(log, "ball exit wall"), 1);
    EXPECT_EQ(Count(log, "wall exit ball"), 1);
    EXPECT_LT(IndexOf(log, "ball enter wall"), IndexOf(log, "ball exit wall"));
    EXPECT_LT(IndexOf(log, "wall enter ball"), IndexOf(log, "wall exit ball"));
}

TEST_F(ContactDispatch, TriggerCrossingSendsEnterThenExitOnceToBoth) {
    eng::GameObject* zone = Wall("zone", {1, 0}, {0.5f, 2});
    zone->GetComponent<eng::BoxCollider2D>()->SetTrigger(true);
    zone->AddComponent<Recorder>(&log);
    eng::Rigidbody2D* ball = Ball("ball", {0, 0}, {5, 0});
    ball->gameObject()->AddComponent<Recorder>(&log);
    ASSERT_TRUE(FramesUntil([&] { return ball->position().x > 2; }));
    // Stops the test before the indexes below could run past the end. The first two lines must be
    // the enters and the last two the exits; only the order within each pair is open.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(Sorted({log[0], log[1]}),
              (std::vector<std::string>{"ball trigger-enter zone", "zone trigger-enter ball"}));
    EXPECT_EQ(Sorted({log[2], log[3]}),
              (std::vector<std::string>{"ball trigger-exit zone", "zone trigger-exit ball"}));
    EXPECT_GT(ball->velocity().x, 4.99f) << "a trigger does not stop the ball";
}

TEST_F(ContactDispatch, CollisionIsSeenFromTheReceiver) {
    eng::GameObject* wall = Wall("wall", {2, 0}, {1, 4});
    eng::Rigidbody2D* ball = Ball("ball", {0, 0.5f}, {6, 0});
    struct Probe : eng::Component {
        // Keeps a copy of each collision, so its contacts are read after the callback has
        // returned.
        void OnCollisionEnter2D(const eng::Collision2D& c) override { seen.push_back(c); }
        std::vector<eng::Collision2D> seen;
    };
    auto* onBall = ball->gameObject()->AddComponent<Probe>();
    auto* onWall = wall->AddComponent<Probe>();
    ASSERT_TRUE(FramesUntil([&] { return !onBall->seen.empty(); }));
    ASSERT_EQ(onWall->seen.size(), 1u);

    const eng::Collision2D& b = onBall->seen[0];
    EXPECT_EQ(b.gameObject, wall);
    EXPECT_EQ(b.collider, wall->GetComponent<eng::Collider2D>());
    EXPECT_EQ(b.otherCollider, ball->gameObject()->GetComponent<eng::Collider2D>());
    // The wall has a collider but no Rigidbody2D, so the ball's side sees no body, while the
    // wall's side below gets the ball's.
    EXPECT_EQ(b.rigidbody, nullptr);
    ASSERT_GE(b.contactCount(), 1);
    EXPECT_NEAR(b.GetContact(0).normal.x, -1, 1e-4f);  // out of the wall, into the ball
    // The wall is 1 wide around x = 2, so its near face is at 1.5; the ball flies level at y =
    // 0.5.
    EXPECT_NEAR(b.GetContact(0).point.x, 1.5f, 0.01f);
    EXPECT_NEAR(b.GetContact(0).point.y, 0.5f, 0.01f);
    EXPECT_NEAR(b.relativeVelocity.x, -6, 1e-3f);  // the wall comes at the ball, before the bounce

    const eng::Collision2D& w = onWall->seen[0];
    EXPECT_EQ(w.gameObject, ball->gameObject());
    EXPECT_EQ(w.rigidbody, ball);
    ASSERT_GE(w.contactCount(), 1);
    // Normal and relative velocity change sign with the receiver: -1 and -6 for the ball become 1
    // and 6 for the wall.
    EXPECT_NEAR(w.GetContact(0).normal.x, 1, 1e-4f);
    EXPECT_NEAR(w.relativeVelocity.x, 6, 1e-3f);
}

TEST_F(ContactDispatch, ChildColliderReportsToItsObjectAndToTheBodyObject) {
    Wall("wall", {2, 0}, {1, 4})->AddComponent<Recorder>(&log);
    eng::GameObject* ship = world.CreateGameObject("ship");
    auto* rb = ship->AddComponent<eng::Rigidbody2D>();
    // Without rotation the hull stays 0.5 to the right of the ship. Its radius is 0.2 and the
    // wall's face is at 1.5, so contact comes with the ship at 0.8, as the last check expects.
    rb->SetFreezeRotation(true);
    ship->AddComponent<Recorder>(&log);
    eng::GameObject* hull = world.CreateGameObject("hull", ship);
    hull->transform().SetLocalPosition({0.5f, 0});
    hull->AddComponent<eng::CircleCollider2D>()->SetRadius(0.2f);
    hull->AddComponent<Recorder>(&log);
    rb->SetVelocity({4, 0});
    // The wall is told of the hull, the object that carries the collider, and not of the ship that
    // carries the body.
    ASSERT_TRUE(FramesUntil([&] { return Count(log, "wall enter hull") == 1; }));
    EXPECT_EQ(Count(log, "hull enter wall"), 1);
    EXPECT_EQ(Count(log, "ship enter wall"), 1);
    EXPECT_EQ(hull->GetComponent<eng::Collider2D>()->attachedRigidbody(), rb);
    // The child moved with the body: it touched the wall at its own offset.
    EXPECT_NEAR(ship->transform().position().x, 1.5f - 0.2f - 0.5f, 0.02f);
}

TEST_F(ContactDispatch, DisabledComponentsAndInactiveObjectsReceiveNothing) {
    eng::GameObject* wall = Wall("wall", {2, 0}, {1, 4});
    // Only the recorder is disabled; the wall's collider still works, so the ball bounces and
    // hears its own side.
    wall->AddComponent<Recorder>(&log)->SetEnabled(false);
    eng::Rigidbody2D* ball = Ball("ball", {0, 0}, {5, 0});
    ball->gameObject()->AddComponent<Recorder>(&log);
    ASSERT_TRUE(FramesUntil([&] { return ball->velocity().x < 0; }));
    EXPECT_EQ(Count(log, "ball enter wall"), 1);
    EXPECT_EQ(Count(log, "wall enter ball"), 0);
}

// A collider that leaves the simulation while touching ends its pairs at once; coming back brings it
// back into the simulation.
TEST_F(ContactDispatch, DisablingATouchingColliderSendsExitAndReenablingRestoresIt) {
    eng::GameObject* zone = Wall("zone", {0, 0}, {2, 2});
    auto* zoneCollider = zone->GetComponent<eng::BoxCollider2D>();
    zoneCollider->SetTrigger(true);
    zone->AddComponent<Recorder>(&log);
    eng::Rigidbody2D* ball = Ball("ball", {0, 0}, {0, 0});
    ball->gameObject()->AddComponent<Recorder>(&log);
    // The ball rests inside the zone from the start, so the enter comes from the overlap alone,
    // with no movement.
    Frames(2);
    ASSERT_EQ(Sorted(log), (std::vector<std::string>{"ball trigger-enter zone", "zone trigger-enter ball"}));

    log.clear();
    zoneCollider->SetEnabled(false);
    EXPECT_EQ(zoneCollider->nativeFixture(), nullptr);
    // No frame has run since SetEnabled, so the exits were sent from inside that call and not by a
    // later step.
    EXPECT_EQ(Sorted(log), (std::vector<std::string>{"ball trigger-exit zone", "zone trigger-exit ball"}));
    Frames(2);
    EXPECT_EQ(log.size(), 2u) << "no second exit, no enter while disabled";

    log.clear();
    zoneCollider->SetEnabled(true);
    // The ball never left the area, yet the restored collider counts as a new pair and sends enter
    // again.
    Frames(2);
    EXPECT_EQ(Sorted(log), (std::vector<std::string>{"ball trigger-enter zone", "zone trigger-enter ball"}));

    log.clear();
    ball->gameObject()->SetActive(false);  // the whole object goes: only the zone is still there to hear it
    EXPECT_EQ(log, (std::vector<std::string>{"zone trigger-exit ball"}));
}

TEST_F(ContactDispatch, SolidWallDisabledLetsTheBallThroughAndComesBack) {
    eng::GameObject* wall = Wall("wall", {1, 0}, {0.4f, 4});
    auto* collider = wall->GetComponent<eng::Collider2D>();
    // Turned off before the first frame, so the ball never meets a solid wall on the way out.
    collider->SetEnabled(false);
    eng::Rigidbody2D* ball = Ball("ball", {0, 0}, {6, 0});
    ASSERT_TRUE(FramesUntil([&] { return ball->position().x > 2; }));
    EXPECT_GT(ball->velocity().x, 0);

    ball->SetVelocity({-6, 0});
    collider->SetEnabled(true);
    ASSERT_TRUE(FramesUntil([&] { return ball->velocity().x > 0; }));
    // The wall's right face is at 1 + 0.2 = 1.2, so the ball was turned back on the far side and
    // did not pass through again.
    EXPECT_GT(ball->position().x, 1.2f);
}

// Handlers that destroy or deactivate either side mid-dispatch: what they took away hears nothing
// more, the rest of the step's pairs still arrive, and the world goes on.
TEST_F(ContactDispatch, DestroyingObjectsInsideCallbacksIsSafe) {
    enum class What { DestroyOther, DestroySelf, DestroyBoth, DeactivateSelf };
    struct Destroyer : eng::Component {
        Destroyer(What w, int* c) : what(w), calls(c) {}
        void OnCollisionEnter2D(const eng::Collision2D& c) override {
            ++*calls;
            eng::World* w = gameObject()->world();
            if (what == What::DestroyOther || what == What::DestroyBoth) w->Destroy(c.gameObject);
            if (what == What::DestroySelf || what == What::DestroyBoth) w->Destroy(gameObject());
            if (what == What::DeactivateSelf) gameObject()->SetActive(false);
        }
        What what;
        // Points to a counter owned by the test, which can still be read after this component is
        // gone.
        int* calls;
    };
    struct Case {
        What what;
        int wallCalls;  // three balls hit the wall in the same step
        int ballsLeft;
        bool wallLeft;
        int ballsHear;  // at least; a ball destroyed before its turn hears nothing
    };
    // DestroyOther leaves the wall to meet all three balls and remove each. DestroySelf ends the
    // wall's calls at the first pair, though all three balls still hear their enter. DestroyBoth
    // also takes the first ball, so two are left. DeactivateSelf matches DestroySelf, except that
    // Find must still return the inactive wall.
    for (const Case& c :
         {Case{What::DestroyOther, 3, 0, true, 0}, Case{What::DestroySelf, 1, 3, false, 3},
          Case{What::DestroyBoth, 1, 2, false, 2}, Case{What::DeactivateSelf, 1, 3, true, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.what));
        world.Clear();
        log.clear();
        int calls = 0;
        eng::GameObject* wall = Wall("wall", {1, 0}, {0.4f, 4});
        wall->AddComponent<Destroyer>(c.what, &calls);
        // Added after the Destroyer, so a "wall enter ball" line would show that messages still
        // went to an object already taken away.
        wall->AddComponent<Recorder>(&log);
        // A Ref turns false once its object is destroyed, which a raw pointer could not show.
        std::vector<eng::Ref<eng::GameObject>> balls;
        for (int i = 0; i < 3; ++i) {
            // The balls start at y = -1, 0 and 1 with the same x and speed, so they reach the
            // wall's face at x = 0.8 in the same step.
            eng::Rigidbody2D* b = Ball("ball", {0.5f, -1.0f + static_cast<float>(i)}, {6, 0});
            b->gameObject()->AddComponent<Recorder>(&log);
            balls.emplace_back(b->gameObject());
        }
        Frames(60);
        EXPECT_EQ(calls, c.wallCalls);
        EXPECT_EQ(
            static_cast<int>(std::count_if(balls.begin(), balls.end(), [](auto& b) { return bool(b); })),
            c.ballsLeft);
        EXPECT_EQ(world.Find("wall") != nullptr, c.wallLeft);
        // A wall gone at its first pair has a recorder that heard nothing.
        if (c.what != What::DestroyOther) {
            EXPECT_EQ(Count(log, "wall enter ball"), 0);
        }
        EXPECT_GE(Count(log, "ball enter wall"), c.ballsHear);
    }
}

// A kinematic body moved into a trigger on a static collider (Box2D alone reports nothing there).
TEST_F(ContactDispatch, KinematicBodyEntersAndLeavesAStaticTrigger) {
    eng::GameObject* line = Wall("line", {0, -2}, {6, 0.2f});
    line->GetComponent<eng::Collider2D>()->SetTrigger(true);
    line->AddComponent<Recorder>(&log);
    eng::GameObject* block = Wall("block", {0, 0}, {0.4f, 0.4f});
    // The body turns the block from a static collider into a kinematic one. It starts clear of the
    // line: its lower edge is at -0.2 and the line's top at -1.9.
    auto* rb = block->AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
    block->AddComponent<Recorder>(&log);
    Frames(2);
    EXPECT_TRUE(log.empty());

    // Moved the way the board moves its blocks: through the transform.
    block->transform().SetPosition(Vec2{0, -1.85f});
    // At y = -1.85 the block spans -2.05 to -1.65 and so overlaps the line's top at -1.9. One
    // frame must be enough to notice a move made through the transform.
    Frames(1);
    EXPECT_EQ(Sorted(log),
              (std::vector<std::string>{"block trigger-enter line", "line trigger-enter block"}));
    log.clear();
    Frames(5);
    EXPECT_TRUE(log.empty()) << "staying inside sends no second enter";

    // Leaves by velocity this time, so that both ways of moving are covered; the block is clear
    // once its centre rises above -1.7.
    rb->SetVelocity({0, 3});
    ASSERT_TRUE(FramesUntil([&] { return !log.empty(); }));
    EXPECT_EQ(Sorted(log), (std::vector<std::string>{"block trigger-exit line", "line trigger-exit block"}));
}

TEST_F(ContactDispatch, StaticCollidersNeverReportAgainstEachOther) {
    Wall("a", {0, 0}, {1, 1})->AddComponent<Recorder>(&log);
    eng::GameObject* b = Wall("b", {3, 0}, {1, 1});
    b->GetComponent<eng::Collider2D>()->SetTrigger(true);
    b->AddComponent<Recorder>(&log);
    Frames(1);
    // The two now overlap, with a reaching x = 0.5 and b starting at -0.3, and one of them is a
    // trigger, yet neither has a body and nothing may be reported.
    b->transform().SetPosition(Vec2{0.2f, 0});
    Frames(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactDispatch, StayArrivesEveryStepBetweenEnterAndExit) {
    eng::GameObject* zone = Wall("zone", {0, 0}, {2, 2});
    zone->GetComponent<eng::Collider2D>()->SetTrigger(true);
    eng::Rigidbody2D* ball = Ball("ball", {0, 0}, {0, 0});
    // The extra argument is what puts stay lines into the log; the recorders in the other tests go
    // without it.
    ball->gameObject()->AddComponent<Recorder>(&log, true);
    const uint64_t before = eng::PhysicsWorld::Of(world).stepCount();
    Frames(3);
    // Steps are counted by the physics world, since a frame need not run exactly one.
    const auto steps = static_cast<int>(eng::PhysicsWorld::Of(world).stepCount() - before);
    ASSERT_GE(steps, 3);
    EXPECT_EQ(log.front(), "ball trigger-enter zone");
    // The step that sends enter sends no stay: three steps give one enter and two stays.
    EXPECT_EQ(Count(log, "ball trigger-stay zone"), steps - 1);
}

// Each kind of event reaches a class that overrides that one hook alone, on either side of the pair
// (a listener on one side is enough for the stays), and no other.
struct StayListener : eng::Component {
    explicit StayListener(int* stays) : stays_(stays) {}
    void OnTriggerStay2D(eng::Collider2D*) override { ++*stays_; }
    int* stays_;
};
// Overrides the solid enter alone, as StayListener does the trigger stay, so a count shows that
// this one hook was called.
struct EnterListener : eng::Component {
    explicit EnterListener(int* enters) : enters_(enters) {}
    void OnCollisionEnter2D(const eng::Collision2D&) override { ++*enters_; }
    int* enters_;
};

TEST_F(ContactDispatch, AClassOverridingOneHookGetsThoseEventsFromEitherSide) {
    int zoneStays = 0, ballStays = 0, wallEnters = 0;
    eng::GameObject* zone = Wall("zone", {0, 0}, {2, 2});
    zone->GetComponent<eng::Collider2D>()->SetTrigger(true);
    zone->AddComponent<StayListener>(&zoneStays);
    // Has no listener at all, so the zone's stays depend on the zone's side alone.
    Ball("resting", {0, 0}, {0, 0});
    Frames(3);
    EXPECT_GT(zoneStays, 0) << "the ball's side listens to nothing";

    // Far from the zone, which reaches only to 1 on both axes, so the second ball meets nothing
    // but this wall.
    eng::GameObject* wall = Wall("wall", {4, 4}, {1, 1});
    wall->AddComponent<EnterListener>(&wallEnters);
    eng::Rigidbody2D* ball = Ball("ball", {2, 4}, {6, 0});
    ball->gameObject()->AddComponent<StayListener>(&ballStays);
    ASSERT_TRUE(FramesUntil([&] { return ball->velocity().x < 0; }));
    EXPECT_EQ(wallEnters, 1);
    // The ball did touch the wall, so a count above zero would mean that solid contacts were being
    // sent to the trigger hook.
    EXPECT_EQ(ballStays, 0) << "a solid pair's stays are not trigger stays";
}

}  // namespace
}  // namespace physics_test
