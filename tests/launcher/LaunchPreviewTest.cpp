// The aim line: its length in open field, after a wall bounce and through a star; its colours and
// the aimed star's flag.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/World.h"
#include "gameplay/Block.h"
#include "launcher/LaunchPreview.h"
#include "scenes/BoardPrefabs.h"
#include "scenes/LauncherPrefabs.h"
#include "scenes/LauncherValues.h"

namespace launcher_test {
namespace {

using eng::Vec2;

float Length(const std::vector<eng::Vec3>& points, size_t from, size_t to) {
    float total = 0;
    for (size_t i = from; i < to; ++i) total += eng::Vec3::Distance(points[i], points[i + 1]);
    return total;
}

class LaunchPreviewTest : public ::testing::Test {
  protected:
    LaunchPreviewTest() {
        sv::LauncherPrefabs::RegisterLayers();
        eng::GameObject* go = world.CreateGameObject("LaunchPreview");
        line = go->AddComponent<eng::LineRenderer>();
        preview = go->AddComponent<sv::LaunchPreview>();
        preview->launchPreview2d = line;
        preview->defaultColor = eng::Color::Hex(0xFFFFFF);
        preview->selectStarColor = eng::Color::Hex(0xFFE08A);
        preview->hitpoint = world.CreateGameObject("HitPoint", go);
        preview->SetLineAvailable(true);
    }
    void Wall(Vec2 center, Vec2 size) {
        eng::GameObject* go = world.CreateGameObject("Wall");
        go->transform().SetPosition(center);
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    }
    /// A star block from the board's own template.
    sv::Block* Star(Vec2 at) {
        sv::Block* block = sv::BoardPrefabs::BuildBlock(nullptr, sv::CellType::BlockStart);
        block->transform().SetPosition(at);
        block->ReScale(0.7f);
        block->Init();
        block->gameObject()->SetActive(true);
        return block;
    }
    /// Aims like the aim step: the unit direction times the preview's size.
    void Aim(Vec2 direction) {
        world.Frame(1.0f / 60);  // colliders placed
        preview->SetEndPoint(direction.Normalized() * preview->size, -1);
    }
    const std::vector<eng::Vec3>& Points() const { return line->positions; }

    eng::World world;
    eng::LineRenderer* line = nullptr;
    sv::LaunchPreview* preview = nullptr;
};

TEST_F(LaunchPreviewTest, OpenFieldLineIsSizeTimesSizeLongAndEndsAtTheHitPoint) {
    Aim({1, 2});
    ASSERT_EQ(Points().size(), 2u);
    EXPECT_NEAR(Length(Points(), 0, 1), preview->size * preview->size, 1e-4f);
    EXPECT_NEAR(eng::Vec3::Distance(Points()[1], preview->hitpoint->transform().position()), 0, 1e-4f);
    EXPECT_EQ(line->colorGradient.Evaluate(0), preview->defaultColor);
    EXPECT_FALSE(preview->IsAimStar());
}

// A wall at distance d: the line goes to it, bounces, and the second segment is size x (size - d).
TEST_F(LaunchPreviewTest, AfterAWallBounceTheSecondSegmentIsSizeTimesWhatIsLeft) {
    Wall({1.5f, 0}, {1, 10});  // its face at x = 1
    Aim({1, 0.5f});
    ASSERT_EQ(Points().size(), 3u);
    const float d = Length(Points(), 0, 1);
    EXPECT_NEAR(Points()[1].x, 1, 1e-3f);
    EXPECT_NEAR(Length(Points(), 1, 2), preview->size * (preview->size - d), 2e-3f);
    EXPECT_LT(Points()[2].x, Points()[1].x);  // reflected
}

// A star does not stop the line nor use up a bounce: the line passes through, takes the star colour
// and raises the star's flag in that frame.
TEST_F(LaunchPreviewTest, LinePassesThroughAStarAndMarksIt) {
    sv::Block* star = Star({0, 1.2f});
    Aim({0, 1});
    ASSERT_EQ(Points().size(), 3u);
    EXPECT_NEAR(Points()[1].y, 1.2f - sv::board::kStarColliderRadius * 0.7f, 1e-3f);  // the star's edge
    EXPECT_NEAR(Length(Points(), 0, 1) + Length(Points(), 1, 2) / preview->size, preview->size, 2e-3f);
    EXPECT_EQ(line->colorGradient.Evaluate(0), preview->selectStarColor);
    EXPECT_TRUE(preview->IsAimStar());
    EXPECT_EQ(preview->StarSelect(), star);
    EXPECT_TRUE(star->starAnimator->GetBool("isAim"));

    // The next aim clears the flag again; hiding the line forgets the aimed state.
    preview->SetEndPoint(Vec2{0, 1} * preview->size, -1);
    EXPECT_FALSE(star->starAnimator->GetBool("isAim"));
    preview->SetLineAvailable(false);
    EXPECT_FALSE(preview->IsAimStar());
}

TEST_F(LaunchPreviewTest, BouncesStopAtTheNumberAskedFor) {
    Wall({0.8f, 0}, {1, 10});  // faces at x = +-0.3
    Wall({-0.8f, 0}, {1, 10});
    struct Case {
        int overrideReflections;
        size_t points;
    };
    for (Case c : {Case{1, 2u}, Case{-1, 3u}, Case{3, 4u}}) {
        SCOPED_TRACE(c.overrideReflections);
        world.Frame(1.0f / 60);
        preview->SetEndPoint(Vec2{1, 0.05f}.Normalized() * preview->size, c.overrideReflections);
        EXPECT_EQ(Points().size(), c.points);
    }
}

}  // namespace
}  // namespace launcher_test
