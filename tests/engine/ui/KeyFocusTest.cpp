// The keys' focus: Tab and the arrows move it through the widgets a press could reach (never those a
// panel covers, nor those not interactable), Enter presses the focused one and the game does not
// see that Enter as well, a frame shows round it until the pointer is used, and keys held by the
// field leave it alone.
#include <gtest/gtest.h>

#include <string>

#include "UITestWorld.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"

namespace {

using eng::Input;
using eng::KeyCode;

/// Counts the Enter presses the game sees in its Update.
class EnterProbe : public eng::Component {
  public:
    int seen = 0;
    bool holdKeys = false;
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Return)) ++seen;
        if (holdKeys) eng::EventSystem::current()->HoldKeys();
    }
};

class KeyFocusTest : public uitest::UITestWorld {
  protected:
    KeyFocusTest() {
        menu = MakeCanvas("Menu");
        // A 2 x 2 grid: a b over c d.
        for (const auto& [name, x, y] : {std::tuple{"a", 100.0f, 1400.0f}, std::tuple{"b", 600.0f, 1400.0f},
                                         std::tuple{"c", 100.0f, 800.0f}, std::tuple{"d", 600.0f, 800.0f}})
            AddButton(name, menu, {x, y, 300, 200});
        probe = world.CreateGameObject("Probe")->AddComponent<EnterProbe>();
        Frame();
    }
    eng::Button* AddButton(const std::string& name, eng::GameObject* parent, eng::Rect r) {
        auto* b = MakeBox(name, parent, r)->AddComponent<eng::Button>();
        b->onClick.Add([this, name] { clicks += name; });
        return b;
    }
    void Key(KeyCode k, bool shift = false) {
        if (shift) Input::PressKey(KeyCode::Shift);
        Input::PressKey(k);
        Frame();
        Input::ReleaseKey(k);
        if (shift) Input::ReleaseKey(KeyCode::Shift);
        Frame();
    }
    std::string Focus() const {
        const eng::Selectable* s = ui->events().visibleFocus();
        return s ? s->gameObject()->name() : "";
    }

    eng::GameObject* menu = nullptr;
    EnterProbe* probe = nullptr;
    std::string clicks;
};

TEST_F(KeyFocusTest, TabAndArrowsWalkTheReachableWidgets) {
    EXPECT_EQ(Focus(), "");
    const struct {
        KeyCode key;
        bool shift;
        const char* focus;
    } steps[] = {
        {KeyCode::Tab, false, "a"},  {KeyCode::Right, false, "b"}, {KeyCode::Down, false, "d"},
        {KeyCode::Left, false, "c"}, {KeyCode::Left, false, "c"},  // nothing further left
        {KeyCode::Tab, false, "d"},  {KeyCode::Tab, false, "a"},   // reading order wraps round
        {KeyCode::Tab, true, "d"},   {KeyCode::Up, false, "b"},
    };
    for (const auto& s : steps) {
        Key(s.key, s.shift);
        EXPECT_EQ(Focus(), s.focus);
    }

    // A widget that cannot be pressed is passed over.
    menu->transform().Find("a")->gameObject()->GetComponent<eng::Button>()->interactable = false;
    Key(KeyCode::Tab);
    EXPECT_EQ(Focus(), "c");

    // A panel over the menu keeps the focus to its own widgets.
    eng::GameObject* panel = MakeCanvas("Panel", 10);
    MakeBox("Backdrop", panel, {0, 0, 1080, 1920});
    AddButton("close", panel, {400, 300, 280, 150});
    Frame();
    EXPECT_EQ(Focus(), "") << "the old focus is covered";
    for (KeyCode k : {KeyCode::Tab, KeyCode::Up, KeyCode::Tab}) {
        Key(k);
        EXPECT_EQ(Focus(), "close");
    }
}

TEST_F(KeyFocusTest, EnterPressesTheFocusOnceAndThePointerHidesIt) {
    auto frames = [this] {
        int n = 0;
        const eng::RenderQueue drawn = Drawn();
        for (const eng::DrawCommand& c : drawn.commands()) n += c.owner == "Focus";
        return n;
    };
    EXPECT_EQ(frames(), 0);
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, "") << "with no focus shown, Enter shows it and presses nothing";
    EXPECT_EQ(Focus(), "a");
    EXPECT_EQ(frames(), 1) << "the focus shows as a frame";
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, "a");
    EXPECT_EQ(probe->seen, 0) << "an Enter the focus took is not the game's as well";

    Pointer(eng::PointerPhase::Down, 50, 50);
    Pointer(eng::PointerPhase::Up, 50, 50);
    EXPECT_EQ(frames(), 0);
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, "a") << "a hidden focus is not pressed, only shown again";
    EXPECT_EQ(frames(), 1);

    // Keys the field holds are not the focus's, and no frame shows over the field.
    probe->holdKeys = true;
    Frame();  // the field holds the keys from the next frame on
    Frame();
    EXPECT_EQ(frames(), 0);
    Key(KeyCode::Tab);
    Key(KeyCode::Return);
    EXPECT_EQ(Focus(), "");
    EXPECT_EQ(probe->seen, 1) << "the field's Enter";
    EXPECT_EQ(clicks, "a");
}

}  // namespace
