/*
 * Feeds pointer samples to the UI event system and checks which objects hear of them, in what
 * order, and which element takes a press. Recorder components write to one shared log, which makes
 * the order across objects comparable, while the button tests count clicks. Three suites are
 * driven by tables: each row holds a name, the input or a setup function, and the expected result.
 * Positions are reference pixels, and Screen() converts them before they reach the input or the
 * raycast. Pointer samples take effect when a frame runs, so a test can queue several before
 * calling Frame().
 */
#include <functional>
#include <vector>

#include "UITestWorld.h"

namespace uitest {
namespace {
using eng::PointerEventData;
using eng::PointerPhase;

/// Writes every pointer event it gets as "Name.event".
class Recorder : public eng::Component,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::IBeginDragHandler,
                 public eng::IDragHandler,
                 public eng::IEndDragHandler,
                 public eng::IDropHandler {
  public:
    // The log is not owned and must outlive the component.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(const PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("endDrag"); }
    void OnDrop(const PointerEventData&) override { Note("drop"); }

  private:
    // Produces entries such as "A.down"; the object's name tells apart recorders that share a log.
    void Note(const char* what) { log_->push_back(name() + "." + what); }
    std::vector<std::string>* log_;
};

// One pointer input; Screen() converts its position when the sample is sent.
struct Sample {
    PointerPhase phase;
    eng::Vec2 at;  // reference pixels
};

struct OrderCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold just
    // letters, digits and underscores.
    const char* name;
    std::vector<Sample> samples;
    bool oneFrame;  // all samples in one frame instead of one frame each
    std::vector<std::string> expected;
};

// A and B side by side; C is the top half of A, as its child.
constexpr eng::Vec2 kA{200, 150}, kC{200, 250}, kB{700, 200}, kNothing{450, 800};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter; without it a failure would show the struct as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class EventSystemTest : public UITestWorld {};

// Joins the UI fixture with a table row, which the test body reads through GetParam().
class PointerOrder : public UITestWorld, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(PointerOrder, DeliversEventsInOrder) {
    std::vector<std::string> log;
    eng::GameObject* canvas = MakeCanvas("Canvas");
    eng::GameObject* a = MakeBox("A", canvas, {100, 100, 200, 200});
    // Positions are relative to the parent, so C covers x 100 to 300 and y 200 to 300. kC at y =
    // 250 therefore hits C, while kA at y = 150 hits A below it.
    eng::GameObject* c = MakeBox("C", a, {0, 100, 200, 100});
    eng::GameObject* b = MakeBox("B", canvas, {600, 100, 200, 200});
    for (eng::GameObject* go : {a, b, c}) go->AddComponent<Recorder>(&log);

    const OrderCase& tc = GetParam();
    // The samples run either one frame apart or all queued before a single frame. The drag from A
    // to B is listed both ways with the same expected log, so samples that share a frame must be
    // handled one by one, not merged into the last position.
    for (const Sample& s : tc.samples) {
        eng::Input::Pointer(s.phase, Screen(s.at.x, s.at.y));
        if (!tc.oneFrame) Frame();
    }
    if (tc.oneFrame) Frame();
    EXPECT_EQ(log, tc.expected);
    // The table's rows all end with an Up sample, so no press may be left over.
    EXPECT_FALSE(ui->events().isPointerDown());
}

// Used by two rows, once with a frame for each sample and once with all samples in one frame.
const std::vector<Sample> kDragAToB{{PointerPhase::Down, kA},
                                    {PointerPhase::Move, kNothing},
                                    {PointerPhase::Move, kB},
                                    {PointerPhase::Up, kB}};
// Hover changes come before drag events within a sample, so A.exit precedes A.beginDrag. The
// object that was pressed keeps getting the drag even when the pointer is over nothing or over B.
// At release B gets the drop between A.up and A.endDrag, A gets no click because the pointer is no
// longer over it, and the lifted pointer leaves B last.
const std::vector<std::string> kDragAToBEvents{"A.enter", "A.down",    "A.exit", "A.beginDrag",
                                               "A.drag",  "B.enter",   "A.drag", "A.up",
                                               "B.drop",  "A.endDrag", "B.exit"};

// The wobble of (8, 8) is about 11 reference pixels and stays a tap, while a move of 40 starts a
// drag. Going from A into its child C enters C without leaving A. Coming back and releasing on A
// gives it both a click and a drop, as a drag does not cancel the click. A release at a new point
// updates the hover first, so A.exit and B.enter come before A.up. A press that began on nothing
// has no target, so A hears just enter and exit.
INSTANTIATE_TEST_SUITE_P(
    UI, PointerOrder,
    ::testing::Values(
        OrderCase{"DragFromAOntoB", kDragAToB, false, kDragAToBEvents},
        OrderCase{"DragFromAOntoBInOneFrame", kDragAToB, true, kDragAToBEvents},
        OrderCase{"Tap",
                  {{PointerPhase::Down, kA}, {PointerPhase::Up, kA}},
                  true,
                  {"A.enter", "A.down", "A.up", "A.click", "A.exit"}},
        OrderCase{
            "WobbleUnderTheThresholdStaysATap",
            {{PointerPhase::Down, kA}, {PointerPhase::Move, kA + eng::Vec2{8, 8}}, {PointerPhase::Up, kA}},
            false,
            {"A.enter", "A.down", "A.up", "A.click", "A.exit"}},
        OrderCase{"DragIntoAChildAndBack",
                  {{PointerPhase::Down, kA},
                   {PointerPhase::Move, kC},
                   {PointerPhase::Move, kA},
                   {PointerPhase::Up, kA}},
                  false,
                  {"A.enter", "A.down", "C.enter", "A.beginDrag", "A.drag", "C.exit", "A.drag", "A.up",
                   "A.click", "A.drop", "A.endDrag", "A.exit"}},
        OrderCase{
            "ReleaseAtANewPointEntersItFirst",
            {{PointerPhase::Down, kA}, {PointerPhase::Move, kA + eng::Vec2{0, -40}}, {PointerPhase::Up, kB}},
            false,
            {"A.enter", "A.down", "A.beginDrag", "A.drag", "A.exit", "B.enter", "A.up", "B.drop", "A.endDrag",
             "B.exit"}},
        OrderCase{"PressOnNothingThenOverAGivesEnterAndExitOnly",
                  {{PointerPhase::Down, kNothing}, {PointerPhase::Move, kA}, {PointerPhase::Up, kA}},
                  false,
                  {"A.enter", "A.exit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, ElementAppearingUnderAStillFingerIsEntered) {
    std::vector<std::string> log;
    eng::GameObject* canvas = MakeCanvas("Canvas");
    MakeBox("Area", canvas, {0, 0, 1080, 1920});
    // Order 1 puts this canvas above Area. It starts disabled, so the press at (500, 900) goes to
    // Area although the zone covers that point.
    eng::GameObject* cancel = MakeCanvas("CancelCanvas", 1);
    eng::GameObject* zone = MakeBox("Cancel", cancel, {400, 800, 200, 200});
    zone->AddComponent<Recorder>(&log);
    cancel->GetComponent<eng::Canvas>()->SetEnabled(false);

    Pointer(PointerPhase::Down, 500, 900);
    EXPECT_TRUE(log.empty());
    cancel->GetComponent<eng::Canvas>()->SetEnabled(true);
    // No new sample is sent: the hover has to be worked out again each frame, not just when the
    // pointer moves.
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"Cancel.enter"});
    // The press belongs to Area, so the zone gets an exit but neither up nor click.
    Pointer(PointerPhase::Up, 500, 900);
    EXPECT_EQ(log, (std::vector<std::string>{"Cancel.enter", "Cancel.exit"}));
}

// One situation for the button: setup changes the panel or the button before the press, and clicks
// is the count expected afterwards.
struct ClickCase {
    const char* name;
    std::function<void(eng::GameObject* panel, eng::GameObject* button)> setup;
    eng::Vec2 releaseAt;
    int clicks;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonClick : public UITestWorld, public ::testing::WithParamInterface<ClickCase> {};

// The press always lands on the button; the rows vary the state around it and where the pointer is
// released.
TEST_P(ButtonClick, FiresOnlyWhenItCanBeClicked) {
    eng::GameObject* canvas = MakeCanvas("Canvas");
    eng::GameObject* panel = eng::CreateUIObject("Panel", canvas, {0, 0}, {1, 1});
    eng::GameObject* go = MakeBox("Button", panel, {440, 900, 200, 120});
    auto* button = go->AddComponent<eng::Button>();
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    // Runs after the button and its listener are in place and before any input, so the state it
    // sets holds for the whole press.
    GetParam().setup(panel, go);

    // Both samples are queued before the first frame, so press and release are handled in the same
    // frame.
    eng::Input::Pointer(PointerPhase::Down, Screen(540, 960));
    eng::Input::Pointer(PointerPhase::Up, Screen(GetParam().releaseAt.x, GetParam().releaseAt.y));
    Frame();
    // A further frame without input shows that a click is not delivered twice.
    Frame();
    EXPECT_EQ(clicks, GetParam().clicks);
}

// The button spans y 900 to 1020, so a release at y = 400 is off it and gives no click. The other
// rows release on the button and switch off one thing each: the button, its component, a group
// above it or the canvas.
INSTANTIATE_TEST_SUITE_P(
    UI, ButtonClick,
    ::testing::Values(
        ClickCase{"Interactable", [](auto*, auto*) {}, {540, 960}, 1},
        ClickCase{"ReleasedElsewhere", [](auto*, auto*) {}, {540, 400}, 0},
        ClickCase{"NotInteractable",
                  [](auto*, eng::GameObject* b) { b->GetComponent<eng::Button>()->interactable = false; },
                  {540, 960},
                  0},
        ClickCase{
            "GroupNotInteractable",
            [](eng::GameObject* p, auto*) { p->AddComponent<eng::CanvasGroup>()->interactable = false; },
            {540, 960},
            0},
        ClickCase{"OuterGroupNotInteractable",
                  [](eng::GameObject* p, auto*) {
                      // The panel's parent is the canvas object, so this group sits above the
                      // panel's own.
                      p->transform().parent()->gameObject()->AddComponent<eng::CanvasGroup>()->interactable =
                          false;
                      // An inner group with its default settings must not lift the block set by
                      // the outer one.
                      p->AddComponent<eng::CanvasGroup>();
                  },
                  {540, 960},
                  0},
        ClickCase{"DisabledGroupCountsForNothing",
                  [](eng::GameObject* p, auto*) {
                      auto* g = p->AddComponent<eng::CanvasGroup>();
                      g->interactable = false;
                      // interactable is false on this group, but a disabled group is passed over,
                      // so the click still counts.
                      g->SetEnabled(false);
                  },
                  {540, 960},
                  1},
        ClickCase{"CanvasDisabled",
                  [](eng::GameObject* p, auto*) {
                      // With its canvas off, the button takes no pointer input although the object
                      // itself stays active.
                      p->transform().parent()->gameObject()->GetComponent<eng::Canvas>()->SetEnabled(false);
                  },
                  {540, 960},
                  0},
        ClickCase{"ButtonComponentDisabled",
                  [](auto*, eng::GameObject* b) { b->GetComponent<eng::Button>()->SetEnabled(false); },
                  {540, 960},
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// Press() clicks from code without a pointer and returns whether the click went through. Of the
// three calls here one succeeds, which the final count confirms.
TEST_F(EventSystemTest, PressOnlyClicksAButtonAPlayerCouldClick) {
    eng::GameObject* canvas = MakeCanvas("Canvas");
    eng::GameObject* go = MakeBox("Play", canvas, {440, 900, 200, 120});
    auto* button = go->AddComponent<eng::Button>();
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    EXPECT_TRUE(button->Press());
    button->interactable = false;
    EXPECT_FALSE(button->Press());
    // Set back to true, so the inactive object alone is the reason for the next refusal.
    button->interactable = true;
    go->SetActive(false);
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 1);
}

// One arrangement of an overlay above or below a full-size box named Bottom, with the name of the
// element that should take the press.
struct RaycastCase {
    const char* name;
    // When false, the overlay goes into the same canvas after Bottom, so sibling order decides
    // between them.
    bool overlayInOwnCanvas;
    int overlayOrder;  // sortingOrder of the overlay's canvas (the base canvas has 0)
    std::function<void(eng::GameObject* overlay)> setup;
    const char* expected;
};

void PrintTo(const RaycastCase& c, std::ostream* os) {
    *os << c.name;
}

class TopmostElement : public UITestWorld, public ::testing::WithParamInterface<RaycastCase> {};

// Point (500, 500) lies inside both boxes: the overlay spans 200 to 800 each way and Bottom fills
// the canvas. Whatever lets the overlay through must therefore give Bottom, never null.
TEST_P(TopmostElement, TakesThePress) {
    const RaycastCase& tc = GetParam();
    // The overlay's canvas is made first so that only sortingOrder can put it on top.
    eng::GameObject* overlayCanvas =
        tc.overlayInOwnCanvas ? MakeCanvas("OverlayCanvas", tc.overlayOrder) : nullptr;
    eng::GameObject* canvas = MakeCanvas("Canvas");
    MakeBox("Bottom", canvas, {0, 0, 1080, 1920});
    eng::GameObject* overlay =
        MakeBox("Overlay", overlayCanvas ? overlayCanvas : canvas, {200, 200, 600, 600});
    tc.setup(overlay);

    eng::GameObject* hit = ui->events().RaycastUI(Screen(500, 500));
    // Has to be an ASSERT, as the next line dereferences hit.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), tc.expected);
}

// A later sibling wins within one canvas, and the higher sortingOrder wins between canvases: 5
// beats Bottom's 0, -5 does not. The remaining rows take the overlay out of the raycast in
// different ways, and the press must then reach Bottom.
INSTANTIATE_TEST_SUITE_P(
    UI, TopmostElement,
    ::testing::Values(
        RaycastCase{"LaterSibling", false, 0, [](auto*) {}, "Overlay"},
        RaycastCase{"LaterSiblingThatLetsThrough", false, 0,
                    [](eng::GameObject* o) { o->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false; },
                    "Bottom"},
        RaycastCase{"GroupAboveLetsThrough", false, 0,
                    [](eng::GameObject* o) {
                        // Inner fills the overlay and carries its own image. With the overlay's
                        // image no longer a target, Inner is what could still be hit, so the row
                        // shows that the group's setting reaches its children.
                        auto* inner = eng::CreateUIObject("Inner", o, {0, 0}, {1, 1});
                        inner->AddComponent<eng::Image>();
                        o->GetComponent<eng::Image>()->raycastTarget = false;
                        o->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
                    },
                    "Bottom"},
        RaycastCase{"NotARaycastTarget", false, 0,
                    [](eng::GameObject* o) { o->GetComponent<eng::Image>()->raycastTarget = false; },
                    "Bottom"},
        RaycastCase{"Inactive", false, 0, [](eng::GameObject* o) { o->SetActive(false); }, "Bottom"},
        RaycastCase{"HigherCanvas", true, 5, [](auto*) {}, "Overlay"},
        RaycastCase{"LowerCanvas", true, -5, [](auto*) {}, "Bottom"},
        RaycastCase{"HigherCanvasDisabled", true, 5,
                    [](eng::GameObject* o) {
                        // In this row the overlay has a canvas of its own, so its parent is that
                        // canvas object and Bottom's canvas stays enabled.
                        o->transform().parent()->gameObject()->GetComponent<eng::Canvas>()->SetEnabled(false);
                    },
                    "Bottom"},
        RaycastCase{
            "HigherCanvasThatLetsThrough", true, 5,
            [](eng::GameObject* o) {
                // The group goes on the canvas object itself and must let the press through for
                // the whole canvas.
                o->transform().parent()->gameObject()->AddComponent<eng::CanvasGroup>()->blocksRaycasts =
                    false;
            },
            "Bottom"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, PressPassesThroughAPanelThatDoesNotBlock) {
    eng::GameObject* canvas = MakeCanvas("Canvas");
    auto* button = MakeBox("Button", canvas, {440, 900, 200, 120})->AddComponent<eng::Button>();
    // Made after the button and as large as the canvas, so it covers the button and takes the
    // first tap.
    eng::GameObject* fade = MakeBox("Fade", canvas, {0, 0, 1080, 1920});
    auto* group = fade->AddComponent<eng::CanvasGroup>();
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });

    Tap(540, 960);
    EXPECT_EQ(clicks, 0);
    // The fade object stays active and on top; this flag alone lets the second tap reach the
    // button.
    group->blocksRaycasts = false;
    Tap(540, 960);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
