#include "engine/render/Screen.h"

#include <algorithm>

namespace eng {
namespace {
int gWidth = 540, gHeight = 960;
Vec2 gWindowOrigin{}, gWindowUnits{1, 1};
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
    gWindowOrigin = {};
    gWindowUnits = {1, 1};
}
void Screen::SetWindowPlacement(Vec2 origin, Vec2 unitsPerPixel) {
    gWindowOrigin = origin;
    gWindowUnits = unitsPerPixel;
}
void Screen::Fit(const Letterbox& box) {
    SetSize(box.width, box.height);
    const Vec2 origin = box.TargetToWindow({0, 0});
    SetWindowPlacement(origin, box.TargetToWindow({1, 1}) - origin);
}
Vec2 Screen::ToWindow(Vec2 picture) {
    return {gWindowOrigin.x + picture.x * gWindowUnits.x, gWindowOrigin.y + picture.y * gWindowUnits.y};
}

}  // namespace eng
