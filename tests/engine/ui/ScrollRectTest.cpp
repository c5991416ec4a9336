#include "UITestWorld.h"

namespace uitest {
namespace {

// A viewport 1080 x 1000 at the bottom of the screen, with content 3000 tall anchored at its top:
// the content's anchoredPosition.y runs from 0 (top, normalized 1) to 2000 (bottom, normalized 0).
class ScrollRectTest : public UITestWorld {
  protected:
    ScrollRectTest() {
        eng::GameObject* canvas = MakeCanvas("Canvas");
        eng::GameObject* view = MakeBox("Scroll", canvas, {0, 0, 1080, 1000});
        view->AddComponent<eng::RectMask2D>();
        scroll = view->AddComponent<eng::ScrollRect>();
        eng::GameObject* content = eng::CreateUIObject("Content", view, {0, 1}, {1, 1}, {}, {0, 3000});
        contentRect = content->GetComponent<eng::RectTransform>();
        contentRect->pivot = {0.5f, 1};
        scroll->content = contentRect;
        button = MakeBox("Entry", content, {440, 2500, 200, 200})->AddComponent<eng::Button>();
        button->onClick.Add([this] { ++clicks; });
    }
    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* contentRect = nullptr;
    eng::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, NormalizedPositionFollowsTheContent) {
    std::vector<float> heard;
    scroll->onValueChanged.Add([&heard](float v) { heard.push_back(v); });
    struct Case {
        float contentY, normalized;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {2000, 0}, {1000, 0.5f}, {500, 0.75f}}) {
        contentRect->anchoredPosition.y = c.contentY;
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), c.normalized) << c.contentY;
    }
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 1500);
    scroll->SetVerticalNormalizedPosition(2);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 0);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1}));

    // Content that fits reads 0 when it hangs from the top, and cannot be moved.
    contentRect->sizeDelta.y = 600;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 0);
}

TEST_F(ScrollRectTest, DraggingScrollsWithoutClickingAndTapsStillClick) {
    // The entry sits at 500..700 of the screen's reference height (the content's 2500..2700 from
    // its bottom, which is 2000 below the viewport's bottom).
    Pointer(eng::PointerPhase::Down, 540, 600);
    Pointer(eng::PointerPhase::Move, 540, 800);
    Pointer(eng::PointerPhase::Move, 540, 1000);
    EXPECT_NEAR(contentRect->anchoredPosition.y, 400, 1e-3);
    Pointer(eng::PointerPhase::Up, 540, 1000);
    EXPECT_EQ(clicks, 0);

    scroll->StopMovement();
    contentRect->anchoredPosition.y = 0;
    Tap(540, 600);
    EXPECT_EQ(clicks, 1);

    // Dragging down past the top stops at the top.
    Pointer(eng::PointerPhase::Down, 540, 900);
    Pointer(eng::PointerPhase::Move, 540, 300);
    Pointer(eng::PointerPhase::Up, 540, 300);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, GlidesAfterAFlingInRealTimeAndStopsInRange) {
    world.clock().timeScale = 0;  // a paused game: inertia runs on unscaled time
    Pointer(eng::PointerPhase::Down, 540, 200);
    for (int i = 1; i <= 4; ++i) Pointer(eng::PointerPhase::Move, 540, 200 + 60.0f * static_cast<float>(i));
    Pointer(eng::PointerPhase::Up, 540, 440);
    const float released = contentRect->anchoredPosition.y;
    ASSERT_GT(scroll->velocity(), 0);

    float last = released, lastSpeed = scroll->velocity();
    Frame();
    EXPECT_GT(contentRect->anchoredPosition.y, released);
    for (int i = 0; i < 600 && scroll->velocity() != 0; ++i) {
        last = contentRect->anchoredPosition.y;
        EXPECT_LE(scroll->velocity(), lastSpeed);
        lastSpeed = scroll->velocity();
        Frame();
        EXPECT_GE(contentRect->anchoredPosition.y, last);
    }
    EXPECT_EQ(scroll->velocity(), 0);
    EXPECT_LE(contentRect->anchoredPosition.y, 2000);
    const float stopped = contentRect->anchoredPosition.y;
    Frame();
    EXPECT_EQ(contentRect->anchoredPosition.y, stopped);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// The key focus reaches an entry scrolled out of sight by scrolling it into the viewport, and Enter
// presses it there.
TEST_F(ScrollRectTest, TheKeyFocusScrollsAnEntryIntoSight) {
    int hiddenClicks = 0;
    auto* hidden =
        MakeBox("Hidden", contentRect->gameObject(), {440, 200, 200, 200})->AddComponent<eng::Button>();
    hidden->onClick.Add([&hiddenClicks] { ++hiddenClicks; });
    Frame();
    auto key = [this](eng::KeyCode k) {
        eng::Input::PressKey(k);
        Frame();
        eng::Input::ReleaseKey(k);
        Frame();
    };
    key(eng::KeyCode::Tab);
    ASSERT_NE(ui->events().visibleFocus(), nullptr);
    EXPECT_EQ(ui->events().visibleFocus()->gameObject()->name(), "Entry");
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 0) << "a visible entry needs no scroll";
    key(eng::KeyCode::Down);
    ASSERT_NE(ui->events().visibleFocus(), nullptr) << "the hidden entry came into sight";
    EXPECT_EQ(ui->events().visibleFocus()->gameObject()->name(), "Hidden");
    // Its bottom (content 200) now stands on the viewport's bottom.
    EXPECT_NEAR(contentRect->anchoredPosition.y, 1800, 1e-3);
    key(eng::KeyCode::Return);
    EXPECT_EQ(hiddenClicks, 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace uitest
