#include "UITestWorld.h"

namespace uitest {
namespace {
using eng::Rect;
using eng::Vec2;

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

struct AnchorCase {
    const char* name;
    // Anchors are fractions of the parent, and sizeDelta is added to the span between them.
    // StretchWithMargins: the size is 400 - 40 by 600 - 20, and the centre pivot leaves half of
    // each margin on either side, giving x 120 and y 210.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float scale;
    Rect expected;  // reference pixels
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the struct's
// namespace; failures then show the case's name instead of raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

class RectTransformTest : public UITestWorld {};

class RectLayout : public UITestWorld, public ::testing::WithParamInterface<AnchorCase> {};

// The parent spans x 100..500 and y 200..800 of the reference area.
TEST_P(RectLayout, PlacesTheRectFromItsParent) {
    const AnchorCase& tc = GetParam();
    eng::GameObject* canvas = MakeCanvas("Canvas");
    eng::GameObject* parent = MakeBox("Parent", canvas, {100, 200, 400, 600});
    eng::GameObject* child =
        eng::CreateUIObject("Child", parent, tc.anchorMin, tc.anchorMax, tc.anchoredPosition, tc.sizeDelta);
    auto* rt = child->GetComponent<eng::RectTransform>();
    // The pivot is the point of the child that anchoredPosition places. TopRightCorner: the anchor
    // (500, 800) plus the offset is (490, 780), and with pivot (1, 1) the 50 x 60 rect ends there,
    // so it starts at (440, 720).
    rt->pivot = tc.pivot;
    // Scaling keeps the pivot in place. ScaledAboutABottomPivot: the pivot stays at (300, 200)
    // while the width doubles to 200, so x runs 200..400 and the bottom edge stays at y 200.
    child->transform().SetLocalScale({tc.scale, tc.scale, 1});
    ExpectRect(rt->WorldRect(), tc.expected);
}

INSTANTIATE_TEST_SUITE_P(
    UI, RectLayout,
    ::testing::Values(
        AnchorCase{"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, 1, {100, 200, 400, 600}},
        AnchorCase{
            "StretchWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -20}, 1, {120, 210, 360, 580}},
        AnchorCase{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, 1, {110, 220, 50, 60}},
        AnchorCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 60}, 1, {440, 720, 50, 60}},
        AnchorCase{
            "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}, 1, {250, 450, 100, 100}},
        AnchorCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 80}, 1, {100, 720, 400, 80}},
        AnchorCase{"ScaledAboutItsPivot",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {},
                   {100, 100},
                   0.5f,
                   {275, 475, 50, 50}},
        AnchorCase{"ScaledAboutABottomPivot",
                   {0.5f, 0},
                   {0.5f, 0},
                   {0.5f, 0},
                   {},
                   {100, 100},
                   2,
                   {200, 200, 200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, ParentScaleCarriesToChildren) {
    eng::GameObject* canvas = MakeCanvas("Canvas");
    eng::GameObject* panel = eng::CreateUIObject("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
    eng::GameObject* child = eng::CreateUIObject("Child", panel, {1, 1}, {1, 1}, {-50, -50}, {100, 100});
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    // The panel shows at half size about its centre; the child's centre, 150 units up and right of the
    // panel's, lands 75 pixels away.
    ExpectRect(child->GetComponent<eng::RectTransform>()->WorldRect(),
               {540 + 75 - 25, 960 + 75 - 25, 50, 50});
}

TEST_F(RectTransformTest, RootCanvasCoversTheReferenceArea) {
    // The offset and the 10 x 10 size must have no effect on a canvas without a parent.
    eng::GameObject* canvas =
        eng::CreateUIObject("Canvas", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 40}, {10, 10});
    canvas->AddComponent<eng::Canvas>();
    ExpectRect(canvas->GetComponent<eng::RectTransform>()->WorldRect(), {0, 0, 1080, 1920});
}

struct ScreenCase {
    const char* name;
    int width, height;
    float scale;
    Vec2 bottomLeft, topRight;  // screen pixels of the reference area's corners
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasFit : public UITestWorld, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasFit, FitsTheReferenceAreaCentred) {
    const ScreenCase& tc = GetParam();
    eng::Screen::SetSize(tc.width, tc.height);
    // The smaller ratio wins, so the whole area fits. Square: 1000 / 1920 is below 1000 / 1080,
    // the area becomes 562.5 wide, and the other 437.5 splits into two bars of 218.75.
    EXPECT_FLOAT_EQ(eng::Canvas::ScaleFactor(), tc.scale);
    const Vec2 bl = eng::Canvas::CanvasToScreen(Vec2{0, 0}),
               tr = eng::Canvas::CanvasToScreen(Vec2{1080, 1920});
    EXPECT_NEAR(bl.x, tc.bottomLeft.x, 1e-3);
    EXPECT_NEAR(bl.y, tc.bottomLeft.y, 1e-3);
    EXPECT_NEAR(tr.x, tc.topRight.x, 1e-3);
    EXPECT_NEAR(tr.y, tc.topRight.y, 1e-3);
    const Vec2 back = eng::Canvas::ScreenToCanvas(eng::Canvas::CanvasToScreen(Vec2{300, 1500}));
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 1500, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    UI, CanvasFit,
    ::testing::Values(ScreenCase{"Portrait540x960", 540, 960, 0.5f, {0, 960}, {540, 0}},
                      ScreenCase{"Reference", 1080, 1920, 1, {0, 1920}, {1080, 0}},
                      ScreenCase{"Square", 1000, 1000, 1000.0f / 1920, {218.75f, 1000}, {781.25f, 0}},
                      ScreenCase{"Tall", 540, 1200, 0.5f, {0, 1080}, {540, 120}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, PointerOnAWideScreenFindsElementsInTheFittedArea) {
    eng::Screen::SetSize(1000, 1000);
    eng::GameObject* canvas = MakeCanvas("Canvas");
    MakeBox("Background", canvas, {0, 0, 1080, 1920});
    MakeBox("Centre", canvas, {490, 910, 100, 100});
    // The screen's middle is reference point (540, 960), which lies in both boxes; Centre, made
    // after Background, is in front.
    eng::GameObject* hit = ui->events().RaycastUI({500, 500});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Centre");
    EXPECT_EQ(ui->events().RaycastUI({100, 500}), nullptr);  // the bar left of the reference area
}

// A phone of 390 x 844 with a notch (47 px) and a home bar (34 px): the reference area stays centred,
// objects that follow an edge sit at it, clear of the safe area, and a fill covers the whole height.
TEST_F(RectTransformTest, ScreenEdgesFollowATallScreenClearOfItsSafeArea) {
    struct Case {
        int width, height;
        eng::Insets safe;
    };
    // On a 9:16 screen there is no margin: a safe area there is left alone rather than pushing the
    // HUD and the panels over the field.
    for (const Case& c : {Case{390, 844, {47, 0, 34, 0}}, Case{412, 915, {}}, Case{540, 960, {}},
                          Case{360, 640, {20, 0, 20, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        eng::Screen::SetSize(c.width, c.height);
        eng::Screen::SetSafeArea(c.safe);
        eng::GameObject* canvas = MakeCanvas("Canvas");
        auto edge = [&](const char* name, eng::Rect r, eng::ScreenEdge e) {
            auto* rt = MakeBox(name, canvas, r)->GetComponent<eng::RectTransform>();
            rt->screenEdge = e;
            return eng::Canvas::CanvasToScreen(rt->WorldRect());
        };
        const eng::Rect fill = edge("Fill", {0, 0, 1080, 1920}, eng::ScreenEdge::Fill);
        const eng::Rect middle = edge("Middle", {440, 860, 200, 200}, eng::ScreenEdge::None);
        const eng::Rect top = edge("Top", {0, 1820, 1080, 100}, eng::ScreenEdge::Top);
        const eng::Rect bottom = edge("Bottom", {0, 0, 1080, 100}, eng::ScreenEdge::Bottom);
        const float scale = static_cast<float>(c.width) / 1080;
        EXPECT_NEAR(middle.y + middle.height / 2, c.height / 2.0f, 0.01f)
            << "the reference area stays centred";
        const float margin = (c.height - 1920 * scale) / 2;
        EXPECT_NEAR(top.y, std::min(c.safe.top, margin), 0.01f);
        EXPECT_NEAR(top.height, 100 * scale, 0.01f);
        EXPECT_NEAR(bottom.y + bottom.height, c.height - std::min(c.safe.bottom, margin), 0.01f);
        EXPECT_NEAR(fill.y, 0, 0.01f);
        EXPECT_NEAR(fill.height, c.height, 0.01f);
        // A press lands on what is drawn there.
        eng::GameObject* hit = ui->events().RaycastUI({top.x + 10, top.y + 5});
        EXPECT_EQ(hit ? hit->name() : "", "Top");
        world.Clear();
    }
    eng::Screen::SetSafeArea({});
}

// Insets are the window's: on a picture with bars above and below, only what reaches past a bar
// counts, in picture pixels.
TEST(ScreenSafeArea, OnlyThePartPastTheBarsFallsOnThePicture) {
    // 400 x 1000 points on 800 x 2000 pixels: the picture is 800 x 1867 pixels, 66 pixels (33 points)
    // below the window's top.
    eng::Screen::Fit(eng::Letterbox::Fit(400, 1000, 800, 2000));
    eng::Screen::SetSafeArea({50, 10, 20, -5});
    const eng::Insets picture = eng::Screen::SafeArea();
    EXPECT_NEAR(picture.top, (50 - 33) * 2, 0.01f);
    EXPECT_NEAR(picture.right, 20, 0.01f);
    EXPECT_NEAR(picture.bottom, 0, 0.01f);
    EXPECT_NEAR(picture.left, 0, 0.01f);
    eng::Screen::SetSafeArea({});
    eng::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace uitest
