/*
 * Checks that layers can be named and combined into masks, and that bodies on two layers set to
 * ignore each other pass through. Names and ignore flags are set through static calls rather than
 * on the fixture's world, so TearDown puts them back. The collision tests place bodies, choose
 * their layers, run frames and read the outcome from velocities and the contact log.
 */
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::Vec2;

class Layers : public PhysicsTest {
  protected:
    static constexpr int kA = 20, kB = 21;
    void TearDown() override {
        eng::Physics2D::IgnoreLayerCollision(kA, kB, false);
        eng::Physics2D::IgnoreLayerCollision(kA, kA, false);
        eng::LayerMask::SetLayerName(kA, "");
        eng::LayerMask::SetLayerName(kB, "");
    }
};

TEST_F(Layers, NamesAndMasks) {
    eng::LayerMask::SetLayerName(kA, "TestA");
    eng::LayerMask::SetLayerName(kB, "TestB");
    EXPECT_EQ(eng::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(eng::LayerMask::NameToLayer("TestB"), kB);
    EXPECT_EQ(eng::LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(eng::LayerMask::LayerToName(kA), "TestA");
    EXPECT_EQ(eng::LayerMask::LayerToName(40), "");
    // The unknown name adds no bit, so the mask is 1048576 + 2097152 = 3145728.
    EXPECT_EQ(eng::LayerMask::GetMask({"TestA", "Nope", "TestB"}), (1 << kA) | (1 << kB));
}

// Two balls fly at each other; only an ignored pair of layers lets them pass, in either order of
// the pair, and a layer changed at run time takes effect at the next step.
TEST_F(Layers, IgnoredPairNeverCollides) {
    struct Case {
        int layerLeft, layerRight;
        bool ignore;
        bool collide;
    };
    for (const Case& c : {Case{kA, kB, true, false}, Case{kB, kA, true, false}, Case{kA, kA, true, true},
                          Case{kA, kB, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.layerLeft << "-" << c.layerRight << " ignore " << c.ignore);
        world.Clear();
        // Emptied after the world, so nothing written while the old recorder goes away counts for
        // this case.
        log.clear();
        eng::Physics2D::IgnoreLayerCollision(kA, kB, c.ignore);
        EXPECT_EQ(eng::Physics2D::GetIgnoreLayerCollision(kB, kA), c.ignore);
        eng::Rigidbody2D* left = Ball("left", {-1, 0}, {4, 0}, 0.2f);
        eng::Rigidbody2D* right = Ball("right", {1, 0}, {-4, 0}, 0.2f);
        left->gameObject()->SetLayer(c.layerLeft);
        right->gameObject()->SetLayer(c.layerRight);
        left->gameObject()->AddComponent<Recorder>(&log);
        // The gap of 2 - 0.4 = 1.6 closes at 8 units a second, so the balls meet after about 0.2
        // s, or 12 frames.
        Frames(60);
        EXPECT_EQ(left->velocity().x < 0, c.collide);
        EXPECT_EQ(!log.empty(), c.collide);
    }
}

TEST_F(Layers, LayerChangedAtRunTimeTakesEffect) {
    eng::Physics2D::IgnoreLayerCollision(kA, kB);
    eng::Rigidbody2D* ball = Ball("ball", {0, 0}, {6, 0});
    eng::GameObject* wall = Wall("wall", {1, 0}, {0.4f, 4});
    wall->SetLayer(kA);
    ball->gameObject()->SetLayer(kB);
    // The ball is now near x = 0.1, short of the 0.8 - 0.08 = 0.72 where it would touch the wall.
    Frames(1);
    ball->gameObject()->SetLayer(kA);  // same layer as the wall: solid again
    ASSERT_TRUE(FramesUntil([&] { return ball->velocity().x < 0; }, 60));
}

}  // namespace
}  // namespace physics_test
