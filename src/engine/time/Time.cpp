/*
 * Forwards each call to the clock of the current world and keeps no state of its own, so the
 * values change when the current world does. A current world must exist before a call.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace eng {
namespace {
Clock& C() {
    return World::Current()->clock();
}
}  // namespace

double Time::time() {
    return C().time;
}
double Time::unscaledTime() {
    return C().unscaledTime;
}
float Time::deltaTime() {
    return C().deltaTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return C().fixedDeltaTime;
}
float Time::timeScale() {
    return C().timeScale;
}
// Negative scales become 0, so passing -1 stops game time.
void Time::SetTimeScale(float scale) {
    C().timeScale = std::max(0.0f, scale);
}
void Time::SetPaused(bool paused) {
    C().paused = paused;
}
bool Time::paused() {
    return C().paused;
}
uint64_t Time::frameCount() {
    return C().frameCount;
}

}  // namespace eng
