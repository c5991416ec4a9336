#pragma once
// Draws the world each frame: the registered renderers through the main camera, sorted by
// sortingOrder, then the overlay (the UI's canvases), then the backend presents. Backends: a
// window (GPU or software renderer), an off-screen surface (screenshots without a display) and
// headless (draws nothing; the queue of the last frame stays readable for tests).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/World.h"

namespace eng {

class Renderer;

class RenderSystem : public WorldSystem {
  public:
    /// Opens what the options ask for; a window or surface that cannot be made is logged and the
    /// system runs headless (isHeadless() tells).
    explicit RenderSystem(RenderOptions options = {});
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void OnRender() override;

    /// Called by renderers as they are enabled and disabled.
    void Register(Renderer* r);
    void Unregister(Renderer* r);
    size_t rendererCount() const { return renderers_.size(); }

    /// The queue of the last frame.
    const RenderQueue& lastFrame() const { return queue_; }
    /// The camera the last frame was drawn through.
    const CameraView& lastView() const { return view_; }
    RenderBackend& backend() { return *backend_; }
    bool isHeadless() const { return backend_->isHeadless(); }
    /// Saves the last frame as a PNG (folders are made); false with a warning on failure.
    bool SaveScreenshot(const std::string& path) { return backend_->SaveScreenshot(path, queue_, view_); }
    /// Text width for layout, in the units of `size` (the line height).
    float TextWidth(const std::string& text, float size, bool bold = false) const;
    /// The current world's text measurer, or DejaVu measured without a render system (UI tests).
    static const TextMeasurer& Measurer();
    /// Lets the UI toolkit add its canvases (Space::Screen commands) after the world renderers.
    using OverlayDrawer = std::function<void(RenderQueue&)>;
    void SetOverlayDrawer(OverlayDrawer drawer) { overlay_ = std::move(drawer); }
    /// Window events (resize, minimise, focus, close) and input, once a frame before World::Frame;
    /// false once the window has been closed. Headless: does nothing, true.
    bool PumpEvents() { return backend_->PumpEvents(); }
    /// Minimised or out of focus (always false without a window).
    bool isPaused() const { return backend_->isPaused(); }

    /// The render system of the current world, or null.
    static RenderSystem* Get();

  private:
    void AdoptEnabledRenderers();

    std::unique_ptr<RenderBackend> backend_;
    RenderQueue queue_;
    CameraView view_;
    OverlayDrawer overlay_;
    std::vector<Renderer*> renderers_;  // in registration order
    std::vector<Renderer*> sorted_;     // scratch, reused every frame
    uint64_t nextRegistration_ = 1;
    bool adopted_ = false;
};

}  // namespace eng
