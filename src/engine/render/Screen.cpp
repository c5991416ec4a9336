/*
 * Keeps one process-wide render target size, 540 by 960 until SetSize replaces it.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace eng {
namespace {
int gWidth = 540, gHeight = 960;
}

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}
void Screen::SetSize(int w, int h) {
    gWidth = std::max(1, w);
    gHeight = std::max(1, h);
}

}  // namespace eng
