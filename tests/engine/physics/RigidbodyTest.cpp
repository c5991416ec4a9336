/*
 * Runs a world frame by frame and checks that bodies, transforms and colliders agree with each
 * other. Tests change one side, such as a transform, a parent, a scale or a velocity, let frames
 * pass, and read the result from the other side through position, velocity or OverlapPoint. The
 * frames in between matter, because that is when a moved or scaled transform reaches the physics
 * and the step's pose comes back. Bounces are detected by a velocity changing sign rather than at
 * a fixed frame.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::Vec2;
using Rigidbody = PhysicsTest;

// Builds a round body with a chosen mass. The object belongs to the world, so the returned pointer
// must not be used after world.Clear().
eng::Rigidbody2D* Puck(eng::World& world, Vec2 at, float mass) {
    eng::GameObject* go = world.CreateGameObject("puck");
    go->transform().SetPosition(at);
    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(mass);
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
    return rb;
}

// Force mode is one fixed step of continuous force: velocity = F dt / m, once; impulse: I / m.
TEST_F(Rigidbody, AddForceMovesTheBodyAlongItsDirection) {
    struct Case {
        eng::ForceMode2D mode;
        Vec2 push;
        float mass;
    };
    const float dt = world.clock().fixedDeltaTime;
    for (const Case& c :
         {Case{eng::ForceMode2D::Force, {240, 120}, 2}, Case{eng::ForceMode2D::Force, {0, -90}, 0.5f},
          Case{eng::ForceMode2D::Impulse, {3, -4}, 2}}) {
        SCOPED_TRACE(c.push.x);
        // Each case starts from an empty world, so an earlier puck cannot get in the way.
        world.Clear();
        eng::Rigidbody2D* rb = Puck(world, {1, 1}, c.mass);
        rb->SetFreezeRotation(true);  // must not bring back a mass from the shape
        rb->AddForce(c.push, c.mode);
        Frames(10);
        // The impulse {3, -4} on mass 2 gives {1.5, -2}; the force {240, 120} on mass 2 gives
        // {120, 60} times dt. Ten frames have passed by now, so a force applied again in later
        // steps would show as a multiple of this.
        Vec2 expected = c.push * ((c.mode == eng::ForceMode2D::Force ? dt : 1.0f) / c.mass);
        EXPECT_NEAR(rb->velocity().x, expected.x, 1e-4f);
        EXPECT_NEAR(rb->velocity().y, expected.y, 1e-4f);
        Vec2 moved = rb->transform().position().xy() - Vec2{1, 1};
        // Also makes sure there is a real length to normalize in the direction check below.
        EXPECT_GT(moved.Length(), 0.01f);
        EXPECT_NEAR(Vec2::Dot(moved.Normalized(), c.push.Normalized()), 1, 1e-5f) << "along the push";
    }
}

TEST_F(Rigidbody, TransformMovedBetweenStepsTeleportsTheBodyKeepingItsVelocity) {
    eng::Rigidbody2D* rb = Puck(world, {0, 0}, 1);
    rb->SetVelocity({1, 0});
    // This frame lets the physics take up the body at its first place, so the SetPosition that
    // follows moves a body already in the simulation.
    Frames(1);
    rb->transform().SetPosition(Vec2{-2, 3});
    Frames(1);
    Vec2 p = rb->transform().position().xy();
    // The step after the teleport still carries the body on at speed 1, so x ends one frame's
    // travel beyond -2.
    EXPECT_NEAR(p.x, -2 + world.clock().deltaTime * 1, 1e-3f);
    EXPECT_NEAR(p.y, 3, 1e-5f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
    EXPECT_EQ(rb->position(), p);
}

// The physics reads only the transforms that moved: a body carried by its parent, and a collider on
// a child of a moving body, are found where their parents put them.
TEST_F(Rigidbody, BodiesAndCollidersMovedThroughAParentFollowIt) {
    eng::GameObject* holder = world.CreateGameObject("holder");
    eng::Rigidbody2D* rb = Puck(world, {0, 0}, 1);
    rb->transform().SetParent(&holder->transform());
    eng::GameObject* wing = world.CreateGameObject("wing", rb->gameObject());
    wing->transform().SetLocalPosition({1, 0, 0});
    auto* box = wing->AddComponent<eng::BoxCollider2D>();
    box->SetSize({0.2f, 0.2f});
    Frames(3);
    EXPECT_TRUE(box->OverlapPoint({1, 0}));

    // Only the holder is touched. The body has to arrive at (2, 1) and the wing, one unit to its
    // right, at (3, 1).
    holder->transform().SetPosition(Vec2{2, 1});
    Frames(1);
    EXPECT_NEAR(rb->position().x, 2, 1e-4f);
    EXPECT_NEAR(rb->position().y, 1, 1e-4f);
    EXPECT_TRUE(box->OverlapPoint({3, 1})) << "the child's fixture rides on the body";

    rb->SetVelocity({1, 0});
    Frames(30);
    const float x = rb->position().x;
    EXPECT_GT(x, 2.3f);
    EXPECT_NEAR(rb->transform().position().x, x, 1e-4f) << "the step's pose written back";
    // The box grows from 0.2 to 0.6 wide and now reaches from 0.7 to 1.3 right of the body. The
    // point at 1.25 lay outside the old box, which ended at 1.1.
    wing->transform().SetLocalScale({3, 1, 1});
    Frames(1);
    EXPECT_TRUE(box->OverlapPoint({rb->position().x + 1.25f, 1}))
        << "and rebuilt when only the child changes";
}

TEST_F(Rigidbody, PooledBodyPlacedWhileInactiveStartsWhereItWasPut) {
    eng::Rigidbody2D* rb = Ball("ball", {0, 0}, {3, 0});
    Frames(5);
    rb->gameObject()->SetActive(false);
    // Position and velocity are both set while the object is inactive, and both must survive
    // activation. The old velocity {3, 0} must not: x stays at 1 while y moves by one frame at
    // speed 2.
    rb->transform().SetPosition(Vec2{1, -2});
    rb->SetVelocity({0, 2});
    rb->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_NEAR(rb->position().x, 1, 1e-5f);
    EXPECT_NEAR(rb->position().y, -2 + 2 * world.clock().deltaTime, 1e-3f);
}

TEST_F(Rigidbody, KinematicMovePositionArrivesInOneStepAndStops) {
    eng::GameObject* go = Wall("paddle", {0, 0}, {1, 0.2f});
    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
    eng::Rigidbody2D* ball = Ball("ball", {0.6f, 0.3f}, {0, 0});
    // The paddle's top face rises from y = 0.1 to 0.3, the height of the ball's centre, so the
    // move cannot finish without meeting the ball.
    rb->MovePosition({0.6f, 0.2f});
    world.clock().timeScale = 0.5f;  // exactly one fixed step in this frame
    // Two fixed steps of real time at half speed make one fixed step of game time. With more
    // steps, the velocity check could not tell whether the paddle arrived in the first.
    world.Frame(world.clock().fixedDeltaTime * 2);
    EXPECT_NEAR(rb->position().x, 0.6f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 0.2f, 1e-4f);
    EXPECT_EQ(rb->velocity(), Vec2{});
    EXPECT_GT(ball->velocity().Length(), 0.1f) << "the sweep pushed what lay in the way";
}

TEST_F(Rigidbody, NotSimulatedBodyTouchesNothingAndComesBack) {
    Wall("wall", {1, 0}, {0.4f, 4});
    eng::Rigidbody2D* ball = Ball("ball", {0, 0}, {6, 0});
    ball->SetSimulated(false);
    Frames(30);
    EXPECT_EQ(ball->transform().position().x, 0) << "not moved either";
    ball->SetSimulated(true);
    // The velocity is not set again, so turning back at the wall shows both that the ball collides
    // again and that it kept its speed while switched off.
    ASSERT_TRUE(FramesUntil([&] { return ball->velocity().x < 0; }, 60));
}

TEST_F(Rigidbody, StaticColliderFollowsItsTransformAndScale) {
    // No Rigidbody2D is added here, so the block's collider is static and has only the transforms
    // to follow.
    eng::GameObject* board = world.CreateGameObject("board");
    eng::GameObject* block = world.CreateGameObject("block", board);
    auto* box = block->AddComponent<eng::BoxCollider2D>();
    box->SetSize({0.4f, 0.4f});
    Frames(1);
    EXPECT_TRUE(box->OverlapPoint({0, 0}));

    board->transform().SetPosition(Vec2{0, -1});  // the board carries its blocks down
    // The width becomes 0.4 * 3 = 1.2, covering x from -0.6 to 0.6: 0.5 is inside and 0.7 outside.
    // In y the block covers -1.2 to -0.8.
    block->transform().SetLocalScale({3, 1, 1});
    Frames(1);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_TRUE(box->OverlapPoint({0.5f, -1}));
    EXPECT_FALSE(box->OverlapPoint({0.7f, -1}));
    EXPECT_EQ(box->attachedRigidbody(), nullptr);

    // And a ball bounces off it where it is now.
    eng::Rigidbody2D* ball = Ball("ball", {0.5f, -3}, {0, 6});
    ASSERT_TRUE(FramesUntil([&] { return ball->velocity().y < 0; }));
    // The block's lower face is at -1.2 and the ball's radius is 0.08, so its centre turns near
    // -1.28. The tolerance allows for the ball's travel within the frame.
    EXPECT_NEAR(ball->position().y, -1.2f - 0.08f, 0.1f);
}

TEST_F(Rigidbody, ColliderScaledToNothingWaitsAndReturnsWithItsSize) {
    eng::GameObject* block = world.CreateGameObject("block");
    block->transform().SetLocalScale({0, 0, 1});  // a block popping in
    auto* box = block->AddComponent<eng::BoxCollider2D>();
    Frames(1);
    // A box without area gets no fixture, but the component stays and has to build one once the
    // scale is back.
    EXPECT_EQ(box->nativeFixture(), nullptr);
    block->transform().SetLocalScale({1, 1, 1});
    Frames(1);
    // No size was set, so this relies on the default box reaching at least 0.4 from its centre.
    EXPECT_TRUE(box->OverlapPoint({0.4f, 0}));
}

TEST_F(Rigidbody, BodyAddedAfterItsColliderTakesItOver) {
    eng::GameObject* go = world.CreateGameObject("late");
    auto* circle = go->AddComponent<eng::CircleCollider2D>();
    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    // Checked before any frame: adding the body must attach the existing collider at once.
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    rb->SetVelocity({2, 0});
    Frames(10);
    EXPECT_GT(go->transform().position().x, 0.1f);
    EXPECT_TRUE(circle->OverlapPoint(go->transform().position().xy()));

    world.Destroy(rb);  // only the body goes: the collider stays, static again
    // The destruction gets a frame to take effect before the position is noted; the five frames
    // after it must leave the collider there. rb must not be used from here on.
    Frames(1);
    Vec2 at = go->transform().position().xy();
    Frames(5);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    EXPECT_TRUE(circle->OverlapPoint(at));
}

// Every shape kind bounces a ball back from either side; lines of three points are solid both ways.
TEST_F(Rigidbody, EveryShapeKindIsSolid) {
    enum class Kind { Polygon, Edge, Polyline };
    for (Kind kind : {Kind::Polygon, Kind::Edge, Kind::Polyline}) {
        // The ball starts at y = 3 * side and flies towards the shape. Multiplying y values by
        // side turns both directions into one case, where positive means back on the side it came
        // from.
        for (float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " from " << side);
            world.Clear();
            eng::GameObject* go = world.CreateGameObject("shape");
            go->transform().SetPosition(Vec2{0, 0});
            go->transform().SetLocalScale({2, 2, 1});  // scaled like any other collider
            if (kind == Kind::Polygon) {
                // At scale 2 this trapezoid covers y from -1 to 1 and is 2 wide at the bottom and
                // 1.2 at the top, so the ball at x = 0.1 meets a flat face from either side.
                go->AddComponent<eng::PolygonCollider2D>()->SetPoints(
                    {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.3f, 0.5f}, {-0.3f, 0.5f}});
            } else if (kind == Kind::Edge) {
                go->AddComponent<eng::EdgeCollider2D>()->SetPoints({{-1, 0}, {1, 0}});
            } else {
                go->AddComponent<eng::EdgeCollider2D>()->SetPoints({{-1, 0}, {0, 0.1f}, {1, 0}});
            }
            eng::Rigidbody2D* ball = Ball("ball", {0.1f, 3 * side}, {0, -6 * side});
            ASSERT_TRUE(FramesUntil([&] { return ball->velocity().y * side > 0; }, 120));
            // The ball set out from 3, so turning within 2.5 shows that it really travelled to the
            // shape.
            EXPECT_LT(std::fabs(ball->position().y), 2.5f) << "at the scaled shape, not short of it";
            Frames(30);
            EXPECT_GT(ball->position().y * side, 1) << "went back the way it came";
        }
    }
}

}  // namespace
}  // namespace physics_test
