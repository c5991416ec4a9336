/*
 * Checks the camera's conversion between pixels and world points, the choice of the main camera,
 * and the camera shake. The fixture builds cameras in its own world, while the screen size is set
 * through a static call and restored in TearDown. The shake tests run frames and compare the
 * camera's shakeOffset and the count of active shakes with the game time that has passed.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {
struct CameraTest : ::testing::Test {
    World world;
    Camera* MakeCamera(const std::string& name, Vec2 at, float size) {
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
    void TearDown() override { Screen::SetSize(540, 960); }
};
}  // namespace

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripAndMatchTheVisibleRectangle) {
    struct Case {
        int w, h;
        Vec2 at;
        float size;
    };
    const Case cases[] = {{540, 960, {0, 0}, 5}, {1080, 1920, {0.5f, -2}, 6.4f}, {300, 700, {-3, 1}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Screen::SetSize(c.w, c.h);
        world.Clear();
        Camera* cam = MakeCamera("cam", c.at, c.size);
        EXPECT_FLOAT_EQ(cam->aspect(), static_cast<float>(c.w) / c.h);

        for (Vec2 p :
             {Vec2{0, 0}, Vec2{17.5f, 401}, Vec2{static_cast<float>(c.w), static_cast<float>(c.h)}}) {
            // Each pixel goes to the world and back, so the two conversions must be exact
            // inverses, up to rounding, at both corners and in between.
            Vec2 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
        }
        // The screen's centre is the camera; its top-left (y down) is the rectangle's top-left (y up).
        Vec3 centre = cam->ScreenToWorldPoint({c.w / 2.0f, c.h / 2.0f});
        EXPECT_NEAR(centre.x, c.at.x, 1e-4f);
        EXPECT_NEAR(centre.y, c.at.y, 1e-4f);
        // The rectangle's y is its bottom edge. For 540x960 and size 5 it is 10 high and 5.625
        // wide, so pixel (0, 0) is the world point (-2.8125, 5).
        Rect r = cam->WorldRect();
        Vec3 topLeft = cam->ScreenToWorldPoint({0, 0});
        EXPECT_NEAR(topLeft.x, r.x, 1e-4f);
        EXPECT_NEAR(topLeft.y, r.y + r.height, 1e-4f);
        EXPECT_NEAR(r.height, 2 * c.size, 1e-4f);
        EXPECT_NEAR(r.width, 2 * c.size * c.w / c.h, 1e-4f);
    }
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraOfTheCurrentWorld) {
    Camera* first = MakeCamera("first", {}, 5);
    Camera* tagged = MakeCamera("tagged", {}, 5);
    // With no tagged camera, the one made first is used.
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    {
        // A new world becomes the current one while it lives. It has no camera, so the result is
        // null rather than a camera of the outer world, which is current again after the block.
        World other;
        EXPECT_EQ(Camera::main(), nullptr);
    }
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraTest, ShakesStayUnderTheCapFadeOutAndLeaveTheConversionsAlone) {
    Camera* cam = MakeCamera("cam", {}, 5);
    auto* shaker = cam->gameObject()->AddComponent<CameraShaker>();
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(CameraShaker::Instance(), shaker);

    // Ten strong shakes at once push the sum towards the cap, which limits the total offset and
    // not each shake alone.
    for (int i = 0; i < 10; ++i) shaker->ShakeOnce(8, 10, 0.1f, 0.5f);
    float largest = 0;
    Vec3 steady = cam->ScreenToWorldPoint({100, 100});
    for (int frame = 0; frame < 30; ++frame) {
        world.Frame(1.0f / 60.0f);
        largest = std::max(largest, cam->shakeOffset.Length());
        EXPECT_LE(cam->shakeOffset.Length(), shaker->maxMagnitude + 1e-5f);
        EXPECT_EQ(cam->ScreenToWorldPoint({100, 100}), steady);
    }
    // Guards against a pass by doing nothing: an offset stuck at zero would also stay under the
    // cap.
    EXPECT_GT(largest, shaker->maxMagnitude * 0.5f);

    // Together with the 30 frames above this is 0.83 s, longer than the 0.1 + 0.5 s given to the
    // shakes.
    for (int frame = 0; frame < 20; ++frame) world.Frame(1.0f / 60.0f);
    EXPECT_EQ(shaker->activeShakes(), 0u);
    EXPECT_EQ(cam->shakeOffset, Vec2{});
}

TEST_F(CameraTest, ShakeFollowsGameTime) {
    Camera* cam = MakeCamera("cam", {}, 5);
    auto* shaker = cam->gameObject()->AddComponent<CameraShaker>();
    world.Frame(1.0f / 60.0f);
    shaker->ShakeOnce(1, 5, 0, 0.2f);
    Time::SetTimeScale(0);
    for (int frame = 0; frame < 60; ++frame) world.Frame(1.0f / 60.0f);
    EXPECT_EQ(shaker->activeShakes(), 1u);  // paused game: the shake waits
    Time::SetTimeScale(1);
    // 15 frames are 0.25 s, just over the shake's 0.2 s, so it can end here only if time was
    // counted from the resume.
    for (int frame = 0; frame < 15; ++frame) world.Frame(1.0f / 60.0f);
    EXPECT_EQ(shaker->activeShakes(), 0u);
}
