/*
 * Builds a JSON snapshot of the live interface and carries out presses by object name.
 * RegisterUiDriver hands the driver two callbacks, and each call searches the world afresh, so no
 * widget list is kept between commands. DumpUi filters widgets through OnScreen and measures them
 * with WindowRect, while PressByName applies no such filter and relies on the answer of the
 * widget's own Press.
 */
#include "app/UiDump.h"

#include <cmath>

#include "app/TestDriver.h"
#include "audio/Setting.h"
#include "core/SceneController.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace sv {
namespace {

/// On screen: active, under enabled canvases.
bool OnScreen(const eng::Component* c) {
    return eng::Canvas::IsShown(c->gameObject());
}

/// Whether a press now would take on a widget on screen: enabled and interactable, its canvas
/// groups too.
bool Pressable(const eng::Selectable* s) {
    // Says nothing about visibility; DumpUi checks OnScreen before asking.
    return s->enabled() && s->IsInteractable();
}

/// The widget's rectangle in window coordinates, [x, y, width, height] from its top-left corner.
nlohmann::json WindowRect(const eng::Component* c) {
    const auto* rt = c->gameObject()->GetComponent<eng::RectTransform>();
    // A widget without a RectTransform is still listed, with a JSON null in place of the four
    // numbers.
    if (!rt) return nullptr;
    const eng::Rect r = eng::Canvas::CanvasToScreen(rt->WorldRect());
    const eng::Vec2 a = eng::Screen::ToWindow({r.x, r.y});
    const eng::Vec2 b = eng::Screen::ToWindow({r.x + r.width, r.y + r.height});
    // Keeps tenths. The size is rounded from the unrounded corners, so x plus width can miss the
    // rounded right edge by a tenth: corners 0.04 and 10.08 give x 0 and width 10.
    auto round = [](float v) { return std::round(v * 10) / 10; };
    return {round(a.x), round(a.y), round(b.x - a.x), round(b.y - a.y)};
}

// Several objects may share a name, and a refused press does not end the search: the next match is
// tried until one accepts. Press runs only on a name match, and nothing after the first success is
// touched.
template <class T>
bool PressFirst(const eng::World& world, const std::string& name) {
    for (T* widget : world.FindObjectsOfType<T>())
        if (widget->gameObject()->name() == name && widget->Press()) return true;
    return false;
}

}  // namespace

nlohmann::json DumpUi(const eng::World& world) {
    nlohmann::json panels = nlohmann::json::array();
    // Canvases that are not sorting roots are skipped, so a nested canvas does not show up as a
    // panel of its own.
    for (const eng::Canvas* canvas : world.FindObjectsOfType<eng::Canvas>())
        if (canvas->IsSortingRoot() && OnScreen(canvas)) panels.push_back(canvas->gameObject()->name());
    nlohmann::json overlays = nlohmann::json::array();
    if (const SceneController* scene = SceneController::Instance())
        for (IOverlayCanvas* overlay : scene->Overlays()) {
            // The overlay interface gives no object name, so the cast reaches for the component
            // behind it. A "?" keeps the entry's place in the order when there is none.
            const auto* panel = dynamic_cast<const eng::Component*>(overlay);
            overlays.push_back(panel ? panel->gameObject()->name() : std::string("?"));
        }
    nlohmann::json buttons = nlohmann::json::array();
    for (const eng::Button* b : world.FindObjectsOfType<eng::Button>())
        if (OnScreen(b))
            buttons.push_back(
                {{"name", b->gameObject()->name()}, {"interactable", Pressable(b)}, {"rect", WindowRect(b)}});
    nlohmann::json toggles = nlohmann::json::array();
    for (const eng::Toggle* t : world.FindObjectsOfType<eng::Toggle>())
        if (OnScreen(t))
            toggles.push_back({{"name", t->gameObject()->name()},
                               {"on", t->isOn},
                               {"interactable", Pressable(t)},
                               {"rect", WindowRect(t)}});
    // Every label on screen with its letters' size (the font's em) in window units, at rest: the
    // scales that pops and pulses animate are left out.
    nlohmann::json texts = nlohmann::json::array();
    for (const eng::Text* t : world.FindObjectsOfType<eng::Text>())
        if (OnScreen(t) && t->enabled() && !t->text.empty()) {
            const float pixels = t->fontSize * eng::Canvas::ScaleFactor();
            // ToWindow converts positions, so subtracting the converted origin leaves a pure
            // length. With a scale of 0.5 and an offset of 8, 40 pixels map to 28, the origin to
            // 8, and the size is 20.
            const float size = eng::Screen::ToWindow({0, pixels}).y - eng::Screen::ToWindow({0, 0}).y;
            texts.push_back({{"name", t->gameObject()->name()}, {"size", std::round(size * 10) / 10}});
        }
    const eng::EventSystem* events = eng::EventSystem::current();
    const eng::Selectable* focus = events ? events->visibleFocus() : nullptr;
    const Setting* setting = Setting::Instance();
    // Null means no settings panel exists, which differs from both switches being off.
    nlohmann::json audio = setting
                               ? nlohmann::json{{"sfx", setting->IsSfxOn()}, {"music", setting->IsMusicOn()}}
                               : nlohmann::json();
    return {{"ui",
             {{"scene", world.activeScene()},
              {"panels", std::move(panels)},
              {"overlays", std::move(overlays)},
              {"buttons", std::move(buttons)},
              {"toggles", std::move(toggles)},
              {"texts", std::move(texts)},
              {"focus", focus ? nlohmann::json(focus->gameObject()->name()) : nlohmann::json()},
              {"audio", std::move(audio)}}}};
}

// Switches are tried only after every button of that name has refused.
bool PressByName(const eng::World& world, const std::string& name) {
    return PressFirst<eng::Button>(world, name) || PressFirst<eng::Toggle>(world, name);
}

// Both callbacks hold the world by reference, so it must outlive their use by the driver.
void RegisterUiDriver(TestDriver& driver, const eng::World& world) {
    driver.SetPressHandler([&world](const std::string& name) { return PressByName(world, name); });
    driver.RegisterDump("ui", [&world] { return DumpUi(world); });
}

}  // namespace sv
