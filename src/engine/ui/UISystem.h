#pragma once
// The UI's part in a world's frame: at frame start it hands the pointer samples to the world's event
// system; it draws the shown canvases, in order, after the world (as the render system's overlay,
// in screen pixels, y down). Add one to every world that has UI: a canvas enabled in a world without
// one is neither drawn nor reached by the pointer.
#include <memory>
#include <vector>

#include "engine/render/RenderQueue.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class Canvas;
class RenderSystem;

class UISystem : public WorldSystem {
  public:
    explicit UISystem(World& world);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    /// The current world's, or null.
    static UISystem* Get();

    EventSystem& events() { return events_; }
    const EventSystem& events() const { return events_; }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    /// The shown canvases drawn on their own (root canvases and nested ones with overrideSorting),
    /// bottom first: by sortingOrder, then the one enabled last on top.
    std::vector<Canvas*> DrawOrder() const;
    /// Screen pixels: the width of the frame round the key focus, and its colour.
    float focusFrameWidth = 4;
    Color focusFrameColor{1.0f, 0.84f, 0.35f, 1};

    /// Adds every shown canvas's drawing, then the frame of the key focus.
    void Draw(RenderQueue& queue) const;
    /// Whether a child object is drawn and hit-tested as part of its parent's canvas: it is active
    /// and, when it has a Canvas, that canvas is enabled and does not sort on its own.
    static bool DrawsWithParent(const GameObject* child);

    void OnFrameStart() override;
    void OnSceneUnload() override { events_.Reset(); }

  private:
    void ConnectRenderer();
    void DrawFocus(RenderQueue& queue) const;

    std::vector<Ref<Canvas>> canvases_;  // enabled canvases, in the order they were enabled
    EventSystem events_;
    RenderSystem* connected_ = nullptr;
    // The drawer given to the render system holds this weakly, so it draws nothing once we are gone.
    std::shared_ptr<UISystem*> self_;
};

}  // namespace eng
