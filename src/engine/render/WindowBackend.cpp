#include "engine/render/WindowBackend.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"

namespace eng {
namespace {
constexpr uint64_t kFrameMs = 16;        // pace without vsync: about 60 frames a second
constexpr uint64_t kPausedFrameMs = 50;  // minimised: nothing to show, stay light
}  // namespace

WindowBackend::WindowBackend(const RenderOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError(std::string("no video: ") + SDL_GetError());
        return;
    }
    videoStarted_ = true;
    // Game controllers are optional: without them the keyboard, mouse and touch still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        padsStarted_ = true;
    else
        Log(std::string("no game controllers: ") + SDL_GetError());

    // Keep the asked size unless the desktop is smaller; the picture keeps a portrait shape anyway.
    int w = std::max(90, options.width), h = std::max(160, options.height);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
        float k = static_cast<float>(usable.h) * 0.9f / static_cast<float>(h);
        w = static_cast<int>(static_cast<float>(w) * k);
        h = static_cast<int>(static_cast<float>(h) * k);
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        LogError(std::string("the window could not be opened: ") + SDL_GetError());
        return;
    }
    // Below this the blocks' hit-point numbers and the HUD's small texts are no longer readable.
    SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);

    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) {
        // The game plays the same, only with more work for the processor: nothing for the player.
        Log(std::string("no GPU renderer (") + SDL_GetError() + "), drawing with the software renderer");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        LogError(std::string("no renderer for the window: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log(std::string("renderer: ") + info.name + (vsync_ ? ", vsync" : ""));
    }
    painter_ = std::make_unique<SdlPainter>(renderer_, fonts_);
    events_.onToggleFullscreen = [this] { ToggleFullscreen(); };
    UpdateLayout();
}

// An empty result means that a window can be shown; otherwise the text says why not. The cheap
// environment test comes first, and then the video subsystem is started briefly to see which
// driver and displays SDL really finds.
std::string WindowBackend::NoDisplayReason() {
#ifdef __EMSCRIPTEN__
    return {};  // the page's canvas is always there
#else
    // A driver asked for by name (SDL_VIDEODRIVER) is trusted; otherwise a window needs a desktop,
    // since SDL falls back to its off-screen driver, which shows nothing.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An empty hint counts as no request.
    const bool named = asked && *asked;
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // In the browser the page's canvas is the display.
    if (!platform::kBrowser && !named && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    std::string reason;
    if (SDL_GetNumVideoDisplays() < 1)
        reason = "the video driver has no display";
    else if (!named && (driver == "offscreen" || driver == "dummy"))
        reason = "no X11 or Wayland display could be reached";
    // SDL counts subsystem starts, so this undoes only the start above and leaves video running
    // for other users.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return reason;
#endif
}

WindowBackend::~WindowBackend() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    events_.ClosePads();
    if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowBackend::UpdateLayout() {
    if (!renderer_) return;
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) {
        ow = ww;
        oh = wh;
    }
    layout_ = Letterbox::Fit(ww, wh, ow, oh);
    events_.SetLayout(layout_);
    Screen::Fit(layout_);
}

bool WindowBackend::PumpEvents() {
    // Having no window does not count as closing it, so the caller's loop goes on.
    if (!window_) return true;
    UpdateLayout();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The layout is refreshed before the event is handled, so the events that follow in the
        // queue already use the new size.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateLayout();
        events_.Handle(e);
    }
    events_.Flush();
    return !events_.closed();
}

void WindowBackend::ToggleFullscreen() {
    // The desktop mode's mask includes the plain full-screen bit, so either mode counts as full
    // screen here.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        LogWarning(std::string("full screen could not be switched: ") + SDL_GetError());
    UpdateLayout();
}

void WindowBackend::DrawFrame(const RenderQueue& queue, const CameraView& view) {
    UpdateLayout();
    painter_->DrawLetterboxed(queue, view, layout_);
    // SDL's renderer rewrites finger positions against its viewport as the events arrive, between
    // frames. With the whole window as the viewport they stay window positions, which WindowEvents
    // maps into the picture itself, once.
    SDL_RenderSetViewport(renderer_, nullptr);
}

void WindowBackend::Present(const RenderQueue& queue, const CameraView& view) {
    if (!painter_) return;
    if (events_.paused() && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) {
        SDL_Delay(static_cast<Uint32>(kPausedFrameMs));
        return;
    }
    DrawFrame(queue, view);
    // The wait sits between drawing and presenting, so the time spent drawing counts towards the
    // frame's 16 ms.
    Pace();
    SDL_RenderPresent(renderer_);
}

void WindowBackend::Pace() {
    if constexpr (platform::kBrowser) return;  // the page calls once a display frame
    uint64_t now = SDL_GetTicks64();
    // If 10 ms have passed since the last frame, this sleeps for 6. A lastPresent_ of zero means
    // there is no earlier frame to wait for.
    if (!vsync_ && lastPresent_ && now - lastPresent_ < kFrameMs)
        SDL_Delay(static_cast<Uint32>(kFrameMs - (now - lastPresent_)));
    // The clock is read again because the sleep has moved it on.
    lastPresent_ = SDL_GetTicks64();
}

bool WindowBackend::SaveScreenshot(const std::string& path, const RenderQueue& lastFrame,
                                   const CameraView& view) {
    if (!painter_) {
        LogWarning("screenshot not saved, there is no window: " + path);
        return false;
    }
    // The back buffer is undefined after a present: draw the last frame again and read it back.
    DrawFrame(lastFrame, view);
    SDL_Rect picture{layout_.x, layout_.y, layout_.width, layout_.height};
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, layout_.width, layout_.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        LogWarning(std::string("screenshot not saved: ") + SDL_GetError());
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(renderer_, &picture, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) LogWarning(std::string("screenshot could not be read: ") + SDL_GetError());
    ok = ok && SavePng(shot, path);
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace eng
