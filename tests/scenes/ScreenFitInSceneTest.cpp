// The gameplay scene on phones of several shapes: the camera shows the 9:16 screen's width, so the
// field keeps its place and scale and a taller screen shows more sky; the HUD stays at the top edge
// below the notch, the power-up bar at the bottom edge above the home bar, and a press anywhere on
// the sky above the field still aims.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "launcher/BallLauncher.h"
#include "scenes/BoardValues.h"
#include "scenes/GameplayScene.h"
#include "scenes/GameplaySceneFixture.h"

namespace {

struct Shape {
    int width, height;
    eng::Insets safe;
};
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

class ScreenFitInScene : public svtest::GameplaySceneFixture, public ::testing::WithParamInterface<Shape> {
  protected:
    ScreenFitInScene() : GameplaySceneFixture(3) {}
    ~ScreenFitInScene() override {
        eng::Screen::SetSafeArea({});
        eng::Screen::SetSize(540, 960);
    }
    eng::Rect ScreenRect(const std::string& name) const {
        eng::GameObject* go = world.Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? eng::Canvas::CanvasToScreen(go->GetComponent<eng::RectTransform>()->WorldRect())
                  : eng::Rect{};
    }
};

TEST_P(ScreenFitInScene, FieldKeepsItsScaleAndThePanelsKeepToTheEdges) {
    const Shape& shape = GetParam();
    eng::Screen::SetSize(shape.width, shape.height);
    eng::Screen::SetSafeArea(shape.safe);
    sv::GameplayScene::SetStartSelection(sv::StartSelection{sv::GameMode::Normal, 1, 1});
    world.BuildNow("Gameplay");
    Frames(2);
    const float h = static_cast<float>(shape.height), w = static_cast<float>(shape.width);
    eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The width of the 9:16 screen (y = +-5.68 there), within a few percent between table entries.
    EXPECT_NEAR(camera->orthographicSize * camera->aspect(), 5.68f * 9 / 16, 0.06f);
    // The field and the canvas keep one scale: the top wall's line where the HUD expects it.
    const float pixelsPerUnit = 1 / camera->unitsPerPixel();
    EXPECT_NEAR(pixelsPerUnit / eng::Canvas::ScaleFactor(), 1920 / (2 * 5.68f), 4);

    const float topWall = camera->WorldToScreenPoint({0, sv::board::kTopWallY, 0}).y;
    const eng::Rect pause = ScreenRect("btnOption");
    EXPECT_GE(pause.y, shape.safe.top) << "under the notch";
    EXPECT_LE(pause.y, shape.safe.top + 0.025f * h) << "at the top edge";
    EXPECT_LT(pause.y + pause.height, topWall) << "above the field";
    for (int x : {0, 1}) {
        const float wall = camera->WorldToScreenPoint({x ? sv::board::kWallX : -sv::board::kWallX, 0, 0}).x;
        EXPECT_GT(wall, 0);
        EXPECT_LT(wall, w);
    }
    const eng::Rect bar = ScreenRect("btnSuperBall");
    EXPECT_LE(bar.y + bar.height, h - shape.safe.bottom) << "above the home bar";
    EXPECT_GE(bar.y + bar.height, h - shape.safe.bottom - 0.04f * h) << "at the bottom edge";

    // A press high on the sky, above the reference area, lands on the aiming area.
    eng::GameObject* hit = eng::EventSystem::current()->RaycastUI({w / 2, pause.y + pause.height + 2});
    EXPECT_EQ(hit ? hit->name() : "", "AreaInside");
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenFitInScene,
                         ::testing::Values(Shape{540, 960, {}}, Shape{390, 844, {47, 0, 34, 0}},
                                           Shape{412, 915, {24, 0, 16, 0}}, Shape{360, 780, {}},
                                           Shape{360, 640, {}}, Shape{300, 700, {}}));

}  // namespace
