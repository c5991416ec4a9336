#pragma once
#include "engine/render/FontSet.h"
#include "engine/render/RenderBackend.h"

namespace eng {

/// Draws nothing; the render system keeps every frame's queue for tests. A screenshot is drawn
/// on demand with the software renderer.
class HeadlessBackend : public RenderBackend {
  public:
    HeadlessBackend(int width, int height);
    void Present(const RenderQueue&, const CameraView&) override {}
    bool SaveScreenshot(const std::string& path, const RenderQueue& lastFrame,
                        const CameraView& view) override;
    const TextMeasurer& text() const override { return fonts_; }
    bool isHeadless() const override { return true; }

  private:
    int width_, height_;
    FontSet fonts_;
};

}  // namespace eng
