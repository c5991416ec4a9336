/*
 * Renders queues through an SdlPainter into an ARGB surface, from which pixels can be read back or
 * written out as a PNG. The constructor makes the surface, the renderer and the painter in that
 * order and stops at the first failure, so a non-null painter_ means that all three exist. The
 * surface keeps the last presented frame, which is why SaveScreenshot needs neither the queue nor
 * the view.
 */
#include "engine/render/OffscreenBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"

namespace eng {

OffscreenBackend::OffscreenBackend(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      picture_(Letterbox::Fit(width_, height_, width_, height_)) {
    // Set before SDL is asked for anything, so Screen describes this picture even when the surface
    // or renderer cannot be made.
    Screen::Fit(picture_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        LogError(std::string("off-screen surface could not be made: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        LogError(std::string("software renderer could not be made: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<SdlPainter>(renderer_, fonts_);
}

OffscreenBackend::~OffscreenBackend() {
    painter_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenBackend::Present(const RenderQueue& queue, const CameraView& view) {
    if (!painter_) return;
    // The surface is the whole window, bars included, as a screenshot of the window shows it.
    painter_->DrawLetterboxed(queue, view, picture_);
    SDL_RenderPresent(renderer_);
}

bool OffscreenBackend::SaveScreenshot(const std::string& path, const RenderQueue&, const CameraView&) {
    if (!painter_) {
        LogWarning("screenshot not saved, nothing was drawn: " + path);
        return false;
    }
    return SavePng(surface_, path);
}

uint32_t OffscreenBackend::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows are pitch bytes apart, which can be more than width_ * 4, so the row is found in bytes
    // and only then indexed as 32-bit pixels.
    const auto* row =
        reinterpret_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

bool SavePng(SDL_Surface* surface, const std::string& path) {
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    // With ec a failure does not throw; if the folder is then missing, the save below fails and is
    // reported there.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // The picture is opaque: blending leaves the surface's alpha a little below full, so drop it.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
    bool saved = opaque && IMG_SavePNG(opaque, path.c_str()) == 0;
    if (opaque) SDL_FreeSurface(opaque);
    if (!saved) {
        LogWarning("screenshot could not be saved to " + path + ": " + IMG_GetError());
        return false;
    }
    Log("screenshot saved: " + path);
    return true;
}

}  // namespace eng
