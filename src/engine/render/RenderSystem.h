#pragma once
// Draws the world each frame: sky colour, world renderers through the main camera, then the
// canvases. Backends: SDL (window, GPU or software renderer) and headless (keeps the queue).
#include <memory>
#include <string>

#include "engine/render/RenderQueue.h"
#include "engine/scene/World.h"

namespace eng {

class Renderer;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Draws the queue (screen pixels or world units through the camera transform given).
    virtual void Present(const RenderQueue& queue, Color clearColor, const class Camera* camera) = 0;
    /// Saves the last presented frame as a PNG; false with a warning on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual const TextMeasurer& text() const = 0;
    virtual bool isHeadless() const = 0;
};

struct RenderOptions {
    bool headless = true;
    /// Draw with SDL's software renderer into an off-screen surface (screenshots without a display).
    bool offscreen = false;
    int width = 540, height = 960;
    bool vsync = true;
};

class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(RenderOptions options);
    ~RenderSystem() override;
    void OnRender() override;

    void Register(Renderer* r);
    void Unregister(Renderer* r);
    /// The queue of the last frame.
    const RenderQueue& lastFrame() const { return queue_; }
    RenderBackend& backend() { return *backend_; }
    bool SaveScreenshot(const std::string& path) { return backend_->SaveScreenshot(path); }
    /// Text width for layout, in the units of `size`.
    float TextWidth(const std::string& text, float size, bool bold = false) const;
    /// Lets the UI toolkit add its canvases after the world renderers.
    using OverlayDrawer = std::function<void(RenderQueue&)>;
    void SetOverlayDrawer(OverlayDrawer drawer) { overlay_ = std::move(drawer); }
    /// Window events (resize, minimise, close) and input, once a frame; false when the window closed.
    bool PumpEvents();

    static RenderSystem* Get();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<RenderBackend> backend_;
    RenderQueue queue_;
    OverlayDrawer overlay_;
    std::vector<Renderer*> renderers_;
};

}  // namespace eng
