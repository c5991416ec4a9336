// `dump ui` on the real main menu: each button's rectangle is in window coordinates, so a click on
// its middle, through the window's own event mapping, lands on that button.
#include "app/UiDump.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/WindowEvents.h"
#include "menus/MenuSceneFixture.h"

namespace {

class UiDumpTest : public svtest::MenuSceneFixture {};

TEST_F(UiDumpTest, AClickOnTheMiddleOfEachRectangleLandsOnItsButton) {
    // A wide high-DPI window: 1200 x 960 points, twice as many pixels, bars left and right.
    const eng::Letterbox box = eng::Letterbox::Fit(1200, 960, 2400, 1920);
    eng::Screen::Fit(box);
    BuildMenu();
    eng::WindowEvents events;
    events.SetLayout(box);
    const nlohmann::json buttons = sv::DumpUi(world)["ui"]["buttons"];
    ASSERT_GE(buttons.size(), 4u);
    for (const nlohmann::json& b : buttons) {
        const std::string name = b.value("name", "");
        SCOPED_TRACE(name);
        const nlohmann::json& r = b["rect"];
        ASSERT_TRUE(r.is_array() && r.size() == 4u);
        EXPECT_GE(r[0].get<float>(), 300) << "right of the left bar, in points";
        EXPECT_LE(r[0].get<float>() + r[2].get<float>(), 900) << "left of the right bar, in points";
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(std::lround(r[0].get<float>() + r[2].get<float>() / 2));
        e.button.y = static_cast<int>(std::lround(r[1].get<float>() + r[3].get<float>() / 2));
        events.Handle(e);
        const eng::Vec2 at = eng::Input::PointerSamples().back().screen;
        e.type = SDL_MOUSEBUTTONUP;
        events.Handle(e);
        eng::Input::EndFrame();
        eng::GameObject* hit = eng::EventSystem::current()->RaycastUI(at);
        bool onIt = false;
        for (eng::GameObject* go = hit; go && !onIt;
             go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr)
            onIt = go->name() == name;
        EXPECT_TRUE(onIt) << "hit " << (hit ? hit->name() : "nothing");
    }
    eng::Screen::SetSize(540, 960);
}

}  // namespace
