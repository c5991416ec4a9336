#pragma once
// SDL's software renderer drawing into a surface in memory: frames without a window or a display,
// for screenshots. The surface stands for a window of its size, the picture placed in it as the
// window places it.
#include <memory>

#include "engine/render/FontSet.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderBackend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class SdlPainter;

class OffscreenBackend : public RenderBackend {
  public:
    OffscreenBackend(int width, int height);
    ~OffscreenBackend() override;
    /// False when the surface or the renderer could not be made (logged).
    bool ok() const { return painter_ != nullptr; }
    void Present(const RenderQueue& queue, const CameraView& view) override;
    bool SaveScreenshot(const std::string& path, const RenderQueue& lastFrame,
                        const CameraView& view) override;
    const TextMeasurer& text() const override { return fonts_; }
    bool isHeadless() const override { return false; }
    /// The pixel at (x, y) of the surface after the last frame as 0xAARRGGBB (0 outside).
    uint32_t PixelAt(int x, int y) const;
    const SdlPainter* painter() const { return painter_.get(); }

  private:
    int width_, height_;
    Letterbox picture_;
    FontSet fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

/// Writes an ARGB surface as a PNG, creating the folder; false with a warning on failure.
bool SavePng(SDL_Surface* surface, const std::string& path);

}  // namespace eng
