/*
 * Keeps one shared state that feeding calls write and readers query. Presses, releases and pointer
 * events set lasting held flags plus down and up flags for the frame, so feeding has to come
 * before the readers run. EndFrame then clears what belongs to one frame and has to run after the
 * last reader, or a single press would be seen again in the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace eng {
namespace {
struct InputState {
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, down{}, up{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> padHeld{}, padDown{};
    Vec2 stick{};
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vec2 mouse{};
    float scroll = 0;
    Vec2 scrollAt{};
    std::vector<PointerSample> samples;
};
InputState& S() {
    static InputState s;
    return s;
}
size_t I(KeyCode k) {
    return static_cast<size_t>(k);
}
size_t I(PadButton b) {
    return static_cast<size_t>(b);
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return S().down[I(key)];
}
bool Input::GetKey(KeyCode key) {
    return S().held[I(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().up[I(key)];
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().mouseDown;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().mouseHeld;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().mouseUp;
}
Vec2 Input::mousePosition() {
    return S().mouse;
}

bool Input::GetPadButtonDown(PadButton button) {
    return S().padDown[I(button)];
}
bool Input::GetPadButton(PadButton button) {
    return S().padHeld[I(button)];
}
Vec2 Input::padStick() {
    return S().stick;
}

void Input::PressPadButton(PadButton button) {
    if (!S().padHeld[I(button)]) S().padDown[I(button)] = true;
    S().padHeld[I(button)] = true;
}
void Input::ReleasePadButton(PadButton button) {
    S().padHeld[I(button)] = false;
}
void Input::SetPadStick(Vec2 stick) {
    S().stick = {std::clamp(stick.x, -1.0f, 1.0f), std::clamp(stick.y, -1.0f, 1.0f)};
}
// Only the down flag goes; GetKey still reports the key as held.
void Input::UseKeyDown(KeyCode key) {
    S().down[I(key)] = false;
}
void Input::UsePadButtonDown(PadButton button) {
    S().padDown[I(button)] = false;
}

void Input::PressKey(KeyCode key) {
    // A press repeated while the key is held raises no second down. A press and a release within
    // one frame leave down and up both set and held false, so a quick tap is still seen.
    if (!S().held[I(key)]) S().down[I(key)] = true;
    S().held[I(key)] = true;
}
void Input::ReleaseKey(KeyCode key) {
    if (S().held[I(key)]) S().up[I(key)] = true;
    S().held[I(key)] = false;
}
void Input::Pointer(PointerPhase phase, Vec2 screen) {
    auto& s = S();
    s.mouse = screen;
    if (phase == PointerPhase::Down) {
        s.mouseDown = true;
        s.mouseHeld = true;
    } else if (phase == PointerPhase::Up) {
        s.mouseUp = true;
        s.mouseHeld = false;
    }
    // The flags merge a frame's events, while the samples keep each one in order: Down, Up, Down
    // in one frame stays three samples.
    s.samples.push_back({phase, screen});
}
void Input::Scroll(Vec2 screen, float lines) {
    S().scroll += lines;
    S().scrollAt = screen;
}
float Input::scrollDelta() {
    return S().scroll;
}
Vec2 Input::scrollPosition() {
    return S().scrollAt;
}
const std::vector<PointerSample>& Input::PointerSamples() {
    return S().samples;
}
// Held flags, the stick and the pointer position carry over to the next frame; Reset clears them
// too.
void Input::EndFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.padDown.fill(false);
    s.mouseDown = s.mouseUp = false;
    s.scroll = 0;
    s.samples.clear();
}
void Input::Reset() {
    S() = InputState{};
}

}  // namespace eng
