#pragma once
// A world with a UI system on a 540 x 960 screen (half the reference size), and helpers to build
// canvases and elements in reference pixels and to feed the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"

namespace uitest {

class UITestWorld : public ::testing::Test {
  protected:
    UITestWorld() {
        eng::Screen::SetSize(540, 960);
        eng::Input::Reset();
        ui = world.AddSystem(std::make_unique<eng::UISystem>(world));
    }
    ~UITestWorld() override { eng::Input::Reset(); }

    eng::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        eng::GameObject* go = eng::CreateUIObject(name, nullptr, {0, 0}, {1, 1});
        go->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
        return go;
    }
    /// An element with a raycast image, placed by its bottom-left corner and size in reference pixels.
    eng::GameObject* MakeBox(const std::string& name, eng::GameObject* parent, eng::Rect r) {
        eng::GameObject* go =
            eng::CreateUIObject(name, parent, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
        go->GetComponent<eng::RectTransform>()->pivot = {0, 0};
        go->AddComponent<eng::Image>();
        return go;
    }
    /// Screen pixels of a reference point on the 540 x 960 screen.
    static eng::Vec2 Screen(float x, float y) { return eng::Canvas::CanvasToScreen(eng::Vec2{x, y}); }

    void Frame() {
        world.Frame(1.0f / 60);
        eng::Input::EndFrame();
    }
    void Pointer(eng::PointerPhase phase, float x, float y) {
        eng::Input::Pointer(phase, Screen(x, y));
        Frame();
    }
    void Tap(float x, float y) {
        eng::Input::Pointer(eng::PointerPhase::Down, Screen(x, y));
        eng::Input::Pointer(eng::PointerPhase::Up, Screen(x, y));
        Frame();
    }
    eng::RenderQueue Drawn() const {
        eng::RenderQueue q;
        ui->Draw(q);
        return q;
    }

    eng::World world;
    eng::UISystem* ui = nullptr;
};

}  // namespace uitest
