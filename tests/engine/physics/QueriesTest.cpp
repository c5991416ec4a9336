/*
 * Checks the physics queries, circle casts, rays and overlaps, against one small static scene.
 * SetUp places a solid box to the right of the origin, a circle above, a trigger to the left and a
 * slab on its own layer below, so a query's direction decides which kind of collider it meets. The
 * expected numbers follow from those faces and the query's radius, and ExpectHit compares a whole
 * hit with them. No frame is run before the queries.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::Physics2D;
using eng::Vec2;

class Queries : public PhysicsTest {
  protected:
    // Used as a layer index in SetLayer and as a bit position in the mask 1 << kOther, so it has
    // to stay below 31.
    static constexpr int kOther = 22;
    void SetUp() override {
        Wall("box", {2, 0}, {1, 1});  // faces at x = 1.5 and 2.5, y = -0.5 and 0.5
        eng::GameObject* round = world.CreateGameObject("round");
        round->transform().SetPosition(Vec2{0, 3});
        round->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
        Wall("zone", {-2, 0}, {1, 1})->GetComponent<eng::Collider2D>()->SetTrigger(true);
        Wall("far", {0, -3}, {4, 0.2f})->SetLayer(kOther);  // top face at y = -2.9
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so a caller that reads
    // the hit afterwards must check it again.
    void ExpectHit(const eng::RaycastHit2D& hit, const char* name, Vec2 point, Vec2 normal, float distance) {
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit.collider->name(), name);
        EXPECT_NEAR(hit.point.x, point.x, 1e-3f);
        EXPECT_NEAR(hit.point.y, point.y, 1e-3f);
        EXPECT_NEAR(hit.normal.x, normal.x, 1e-3f);
        EXPECT_NEAR(hit.normal.y, normal.y, 1e-3f);
        EXPECT_NEAR(hit.distance, distance, 1e-3f);
    }
};

// The cast reports where the circle first touches: the point on the outline, the outline's normal
// there, and how far the centre travelled (the centroid).
TEST_F(Queries, CircleCastReportsPointNormalAndDistance) {
    const float r = 0.1f;
    struct Case {
        Vec2 origin, direction;
        const char* name;
        Vec2 point, normal;
        float distance;
    };
    // At the corner the centre is r away along the diagonal, 0.0707 on each axis. From (0.5, -1.5)
    // it travels 1 - 0.0707 = 0.9293 per axis, which is 1.314 along the cast.
    const float corner = std::sqrt(0.5f) * r;  // the circle meets the box's corner at 45 degrees
    for (const Case& c : {
             Case{{0, 0.2f}, {1, 0}, "box", {1.5f, 0.2f}, {-1, 0}, 1.4f},
             Case{{2, -2}, {0, 1}, "box", {2, -0.5f}, {0, -1}, 1.4f},
             Case{{0.5f, -1.5f},
                  {1, 1},
                  "box",
                  {1.5f, -0.5f},
                  {-std::sqrt(0.5f), -std::sqrt(0.5f)},
                  (1 - corner) * std::sqrt(2.0f)},
             Case{{0, 0}, {0, 1}, "round", {0, 2.5f}, {0, -1}, 2.4f},
             Case{{0, 0}, {0, -1}, "far", {0, -2.9f}, {0, 1}, 2.8f},
         }) {
        SCOPED_TRACE(c.name);
        auto hit = Physics2D::CircleCast(c.origin, r, c.direction, 10);
        ExpectHit(hit, c.name, c.point, c.normal, c.distance);
        if (hit) {
            // Direction {1, 1} is not of unit length, while distance is measured in world units,
            // so the direction is normalized first.
            Vec2 expected = c.origin + c.direction.Normalized() * c.distance;
            EXPECT_NEAR(hit.centroid.x, expected.x, 1e-3f);
            EXPECT_NEAR(hit.centroid.y, expected.y, 1e-3f);
            // The fraction is of the cast's full length: 1.4 out of 10 gives 0.14.
            EXPECT_NEAR(hit.fraction, c.distance / 10, 1e-4f);
        }
    }
}

TEST_F(Queries, CircleCastSkipsWhatTheStartCircleTouchesTriggersAndMaskedLayers) {
    const float r = 0.1f;
    // Overlapping the box, and resting against its face: both casts go on to what lies beyond.
    for (Vec2 start : {Vec2{1.45f, 0}, Vec2{1.4f, 0}, Vec2{1.399f, 0}}) {
        SCOPED_TRACE(start.x);
        // The three starts overlap the face by 0.05, touch it exactly and stand 0.001 off it; the
        // last must still count as touching. Nothing else lies to the right within 5.
        EXPECT_FALSE(Physics2D::CircleCast(start, r, {1, 0}, 5));
        auto down = Physics2D::CircleCast(start + Vec2{-1.4f, 0}, r, {0, -1}, 5);
        ExpectHit(down, "far", {start.x - 1.4f, -2.9f}, {0, 1}, 2.8f);
    }
    auto touching = Physics2D::CircleCast({1.4f, 0}, r, {0, -1}, 5);
    EXPECT_EQ(touching.collider->name(), "far") << "the wall it rests on is no hit";
    EXPECT_FALSE(Physics2D::CircleCast({-4, 0}, r, {1, 0}, 3)) << "the trigger is not hit";
    // Clearing bit kOther hides the slab, the only collider below the origin.
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, r, {0, -1}, 5, ~(1 << kOther)));
    EXPECT_FALSE(Physics2D::CircleCast({0, 0.2f}, r, {1, 0}, 1.3f)) << "too short";

    // A collider the caller lists is passed through, to what stands behind it.
    const eng::Collider2D* box = Physics2D::CircleCast({0, 0}, r, {1, 0}, 5).collider;
    ASSERT_NE(box, nullptr);
    const eng::Collider2D* ignored[] = {box};
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, r, {1, 0}, 5, Physics2D::kAllLayers, ignored));
    // At x = 1.8 the way down leads through the ignored box to the slab, which ends at x = 2. The
    // centre travels 2 + 2.9 - 0.1 = 4.8.
    ExpectHit(Physics2D::CircleCast({1.8f, 2}, r, {0, -1}, 6, Physics2D::kAllLayers, ignored), "far",
              {1.8f, -2.9f}, {0, 1}, 4.8f);
}

TEST_F(Queries, RaycastAndOverlap) {
    ExpectHit(Physics2D::Raycast({0, 0}, {1, 0}, 5), "box", {1.5f, 0}, {-1, 0}, 1.5f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 5)) << "triggers are not hit";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1));

    // The circle reaches x = 1.55, past the face at 1.5; the next one, from 1.0, reaches only 1.1.
    EXPECT_EQ(Physics2D::OverlapCircle({1.45f, 0}, 0.1f)->name(), "box");
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 0}, 0.1f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({-2, 0}, 0.1f), nullptr);
    // The box's nearest corner is 1.12 away, within 1.4, and the round one's centre is 1.80 away,
    // within 1.4 + 0.5.
    auto all = Physics2D::OverlapCircleAll({1, 1.5f}, 1.4f);
    EXPECT_EQ(all.size(), 2u);  // the box and the round one
}

}  // namespace
}  // namespace physics_test
