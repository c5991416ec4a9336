/*
 * Runs frames back to back on the calling thread.
 */
#include "engine/platform/MainLoop.h"

namespace eng::platform {

void RunMainLoop(std::function<bool()> frame, std::function<void()> finish) {
    while (frame()) {
    }
    finish();
}

}  // namespace eng::platform
