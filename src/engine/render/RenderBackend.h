#pragma once
// Where a frame's queue goes: nowhere (headless), a window, or an off-screen surface.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextMeasurer.h"

namespace eng {

/// The main camera as the frame is drawn: world -> pixels for Space::World commands.
struct CameraView {
    Vec2 position{};             ///< centre of the picture in world units, shake included
    float orthographicSize = 5;  ///< half the visible height in world units
    Color background = Color::Black();
};

/// The smallest window, in window coordinates (9:16).
inline constexpr int kMinWindowWidth = 360, kMinWindowHeight = 640;

struct RenderOptions {
    /// Draw nothing and open nothing (tests, bots, benchmarks).
    bool headless = true;
    /// Draw with SDL's software renderer into an off-screen surface (screenshots without a display).
    bool offscreen = false;
    /// Window size in window coordinates (shrunk to fit the desktop, keeping its shape), or the
    /// surface size; the picture is placed in it by Letterbox.
    int width = 540, height = 960;
    bool vsync = true;
    std::string title = {};  ///< window title
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    /// Draws the queue; the render system keeps the queue until the next frame.
    virtual void Present(const RenderQueue& queue, const CameraView& view) = 0;
    /// Saves the last frame (given again) as a PNG; false with a warning on failure.
    virtual bool SaveScreenshot(const std::string& path, const RenderQueue& lastFrame,
                                const CameraView& view) = 0;
    virtual const TextMeasurer& text() const = 0;
    virtual bool isHeadless() const = 0;
    /// Window events and input, once a frame; false once the window has been closed.
    virtual bool PumpEvents() { return true; }
    /// Minimised or out of focus.
    virtual bool isPaused() const { return false; }
};

}  // namespace eng
