#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/platform/MainLoop.h"

namespace eng::platform {
namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<void()> finish;
    bool done = false;
    bool drawn = false;
};

void Tick(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->done) return;
    if (loop->frame()) {
        if (!loop->drawn) {
            loop->drawn = true;
            // The page's start-up figure: time from the page's start to the first frame drawn; the
            // page takes its loading card away then.
            EM_ASM({
                Module.firstFrameMs = performance.now();
                if (Module.onFirstFrame) Module.onFirstFrame();
            });
        }
        return;
    }
    loop->done = true;
    emscripten_cancel_main_loop();
    loop->finish();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
    // A hidden tab gets no more frames: play one now, so that the game pauses (and keeps its save)
    // before the page goes quiet.
    if (event->hidden) Tick(arg);
    return EM_FALSE;
}

}  // namespace

void RunMainLoop(std::function<bool()> frame, std::function<void()> finish) {
    // The page has one loop, and it goes on after this call has returned.
    static Loop loop;
    loop = Loop{std::move(frame), std::move(finish)};
    emscripten_set_visibilitychange_callback(&loop, EM_FALSE, OnVisibilityChange);
    emscripten_set_main_loop_arg(Tick, &loop, 0, EM_FALSE);
}

}  // namespace eng::platform
