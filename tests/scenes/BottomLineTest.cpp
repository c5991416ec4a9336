// The bottom line is drawn at all times, faintly, across the whole field where a block ends the
// game, so the player sees it before the danger warning says so.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "scenes/BoardPrefabs.h"
#include "scenes/BoardValues.h"

namespace {

TEST(BottomLine, IsDrawnFaintlyAcrossTheFieldWithoutAWarning) {
    eng::World world;
    auto* render = world.AddSystem(std::make_unique<eng::RenderSystem>(eng::RenderOptions{}));
    world.Build([](eng::World&) { sv::BoardPrefabs::BuildBottomLine(nullptr); });
    world.Frame(1.0f / 60);
    const eng::DrawCommand* rule = nullptr;
    for (const eng::DrawCommand& c : render->lastFrame().commands())
        if (c.kind == eng::DrawCommand::Kind::Sprite) rule = &c;
    ASSERT_NE(rule, nullptr) << "the line is drawn";
    EXPECT_NEAR(rule->sprite.center.y, sv::board::kBottomLineY, 1e-4f);
    EXPECT_GE(rule->sprite.size.x, 2 * sv::board::kWallX - 1e-4f) << "from wall to wall";
    EXPECT_GT(rule->sprite.color.a, 0.1f);
    EXPECT_LT(rule->sprite.color.a, 0.5f) << "faint";
    world.Clear();
}

}  // namespace
