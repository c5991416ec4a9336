/*
 * Keeps process-wide state on the picture's size and its mapping to window coordinates. SetSize
 * gives a one-to-one mapping; Fit calls it first and then overrides origin, scale and window size.
 * The safe-area insets are stored apart, in window coordinates, and survive both.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
int gWidth = 540, gHeight = 960;
// The picture's top-left corner in the window, window units per picture pixel, the window's size.
Vec2 gOrigin{}, gUnits{1, 1}, gWindow{540, 960};
Insets gSafeArea;

float Clear(float v) {
    // Infinity would pass through std::max, so it is tested for first.
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}
void Screen::SetSize(int w, int h) {
    gWidth = std::max(1, w);
    gHeight = std::max(1, h);
    gOrigin = {};
    gUnits = {1, 1};
    gWindow = {static_cast<float>(gWidth), static_cast<float>(gHeight)};
}
void Screen::Fit(const Letterbox& box) {
    SetSize(box.width, box.height);
    gOrigin = box.TargetToWindow({0, 0});
    // Subtracting the origin leaves only the scale.
    gUnits = box.TargetToWindow({1, 1}) - gOrigin;
    gWindow = {static_cast<float>(box.windowWidth), static_cast<float>(box.windowHeight)};
}
Vec2 Screen::ToWindow(Vec2 picture) {
    return {gOrigin.x + picture.x * gUnits.x, gOrigin.y + picture.y * gUnits.y};
}

void Screen::SetSafeArea(Insets window) {
    gSafeArea = {Clear(window.top), Clear(window.right), Clear(window.bottom), Clear(window.left)};
}
Insets Screen::SafeArea() {
    // Only what reaches past the bars into the picture counts.
    const Vec2 end = ToWindow({static_cast<float>(gWidth), static_cast<float>(gHeight)});
    // With gOrigin.y = 40, gUnits.y = 0.5 and a top inset of 60, 20 window units reach the
    // picture, which makes 40 picture pixels; an inset of 30 ends inside the bar and gives 0.
    return {Clear(gSafeArea.top - gOrigin.y) / gUnits.y,
            Clear(gSafeArea.right - (gWindow.x - end.x)) / gUnits.x,
            Clear(gSafeArea.bottom - (gWindow.y - end.y)) / gUnits.y,
            Clear(gSafeArea.left - gOrigin.x) / gUnits.x};
}

}  // namespace eng
