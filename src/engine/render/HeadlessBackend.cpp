/*
 * Publishes a letterboxed screen of the given size without opening a window, and draws pixels only
 * when a screenshot is asked for.
 */
#include "engine/render/HeadlessBackend.h"

#include "engine/render/OffscreenBackend.h"
#include "engine/render/Screen.h"

namespace eng {

HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) {
    // The screen a window of that size would have.
    Screen::Fit(Letterbox::Fit(width, height, width, height));
}

bool HeadlessBackend::SaveScreenshot(const std::string& path, const RenderQueue& lastFrame,
                                     const CameraView& view) {
    // Built afresh for each call and dropped on return; if its set-up fails, the result is false
    // and nothing is drawn.
    OffscreenBackend offscreen(width_, height_);
    if (!offscreen.ok()) return false;
    offscreen.Present(lastFrame, view);
    return offscreen.SaveScreenshot(path, lastFrame, view);
}

}  // namespace eng
