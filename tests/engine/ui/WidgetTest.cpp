/*
 * Checks toggles, buttons and layout groups through what a player would see: colours, visible
 * marks and the rectangles of children. Widgets bring their graphics up to date during a frame, so
 * those tests step one before reading them, while the layout tests call Rebuild themselves and
 * read the result at once.
 */
#include "UITestWorld.h"

namespace uitest {
namespace {

class WidgetTest : public UITestWorld {};

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsMark) {
    eng::GameObject* go = MakeBox("Music", MakeCanvas("Canvas"), {440, 900, 200, 120});
    eng::GameObject* mark = eng::CreateUIObject("Check", go, {0, 0}, {1, 1});
    auto* toggle = go->AddComponent<eng::Toggle>();
    toggle->graphic = mark->AddComponent<eng::Image>();
    std::vector<bool> heard;
    toggle->onValueChanged.Add([&heard](bool on) { heard.push_back(on); });
    // The first frame applies the toggle's initial off state to its graphic.
    Frame();
    EXPECT_FALSE(mark->GetComponent<eng::Image>()->enabled());

    // The centre of the 200 x 120 box, whose corner is at (440, 900).
    Tap(540, 960);
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(mark->GetComponent<eng::Image>()->enabled());
    toggle->SetIsOn(false, false);  // set from the saved setting: nobody hears it
    toggle->SetIsOn(false);         // no change: nobody hears it
    toggle->interactable = false;
    Tap(540, 960);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(WidgetTest, ButtonDimsItsGraphicWhileNotInteractable) {
    eng::GameObject* go = MakeBox("Play", MakeCanvas("Canvas"), {440, 900, 200, 120});
    auto* button = go->AddComponent<eng::Button>();
    button->interactable = false;
    Frame();
    EXPECT_EQ(go->GetComponent<eng::Image>()->tint, button->disabledColor);
    button->interactable = true;
    Frame();
    EXPECT_EQ(go->GetComponent<eng::Image>()->tint, button->normalColor);
}

// Lists rectangles in sibling order and leaves out inactive children. Each active child must have
// a RectTransform, as the pointer is used unchecked.
std::vector<eng::Rect> ChildRects(eng::GameObject* parent) {
    std::vector<eng::Rect> out;
    for (eng::Transform* t : parent->transform().children())
        if (t->gameObject()->activeSelf())
            out.push_back(t->gameObject()->GetComponent<eng::RectTransform>()->WorldRect());
    return out;
}

// Lists hang from the top of a 1080-wide canvas: top edge at y 1920.
TEST_F(WidgetTest, VerticalLayoutStacksActiveChildrenAndFitsItsHeight) {
    eng::GameObject* list = eng::CreateUIObject("List", MakeCanvas("Canvas"), {0, 1}, {1, 1}, {}, {0, 0});
    list->GetComponent<eng::RectTransform>()->pivot = {0.5f, 1};
    auto* layout = list->AddComponent<eng::VerticalLayoutGroup>();
    layout->spacing = 20;
    layout->paddingTop = 10;
    layout->paddingBottom = 30;
    layout->paddingLeft = layout->paddingRight = 40;
    for (float h : {100.0f, 50.0f, 70.0f}) eng::CreateUIObject("Row", list, {0, 0}, {0, 0}, {}, {300, h});
    // A hidden row takes neither height nor spacing. The first row's bottom is 1920 - 10 - 100 =
    // 1810 and the third's is 1810 - 20 - 70 = 1720. Widths become 1080 - 2 x 40 = 1000 whatever
    // the rows had, but heights are kept.
    list->transform().GetChild(1)->gameObject()->SetActive(false);
    layout->Rebuild();
    EXPECT_EQ(ChildRects(list), (std::vector<eng::Rect>{{40, 1810, 1000, 100}, {40, 1720, 1000, 70}}));
    EXPECT_FLOAT_EQ(list->GetComponent<eng::RectTransform>()->RectSize().y, 10 + 100 + 20 + 70 + 30);
}

TEST_F(WidgetTest, GridLayoutFillsRowsFromTheTopCentred) {
    eng::GameObject* grid = eng::CreateUIObject("Grid", MakeCanvas("Canvas"), {0, 1}, {1, 1}, {}, {0, 0});
    grid->GetComponent<eng::RectTransform>()->pivot = {0.5f, 1};
    auto* layout = grid->AddComponent<eng::GridLayoutGroup>();
    layout->cellSize = {200, 100};
    layout->spacing = {40, 20};
    layout->columns = 3;
    // The fourth cell starts a second row in the left column instead of being centred alone: y is
    // 1820 - 20 - 100 = 1700, and the height is 2 x 100 + 20.
    for (int i = 0; i < 4; ++i) eng::CreateUIObject("Cell", grid, {0, 0}, {0, 0});
    layout->Rebuild();
    // Three columns are 680 wide, centred: x from 200.
    EXPECT_EQ(
        ChildRects(grid),
        (std::vector<eng::Rect>{
            {200, 1820, 200, 100}, {440, 1820, 200, 100}, {680, 1820, 200, 100}, {200, 1700, 200, 100}}));
    EXPECT_FLOAT_EQ(grid->GetComponent<eng::RectTransform>()->RectSize().y, 220);
}

}  // namespace
}  // namespace uitest
