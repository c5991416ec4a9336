#pragma once
// The game's window: portrait, resizable, the portrait picture placed in it by Letterbox, drawn with the
// GPU renderer (or SDL's software renderer when there is none) and vsync.
#include <cstdint>
#include <memory>

#include "engine/render/FontSet.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/WindowEvents.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class SdlPainter;

class WindowBackend : public RenderBackend {
  public:
    explicit WindowBackend(const RenderOptions& options);
    ~WindowBackend() override;
    /// False when no window could be opened (logged).
    bool ok() const { return painter_ != nullptr; }
    /// Why no window can be shown here (SDL's reason, e.g. no display to connect to), or "" when
    /// there is a display.
    static std::string NoDisplayReason();
    void Present(const RenderQueue& queue, const CameraView& view) override;
    bool SaveScreenshot(const std::string& path, const RenderQueue& lastFrame,
                        const CameraView& view) override;
    const TextMeasurer& text() const override { return fonts_; }
    bool isHeadless() const override { return false; }
    bool PumpEvents() override;
    bool isPaused() const override { return events_.paused(); }
    void ToggleFullscreen();
    /// Where the picture sits in the window, as of the last frame or pump.
    const Letterbox& layout() const { return layout_; }

  private:
    void UpdateLayout();
    void DrawFrame(const RenderQueue& queue, const CameraView& view);
    void Pace();

    FontSet fonts_;
    bool videoStarted_ = false;
    bool padsStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    bool vsync_ = false;
    uint64_t lastPresent_ = 0;
    Letterbox layout_;
    WindowEvents events_;
};

}  // namespace eng
