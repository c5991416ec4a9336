// The page tells the game its safe-area insets (the CSS env(safe-area-inset-*) values, in CSS
// pixels, which are the browser's window coordinates), on load and whenever they change.
#include <emscripten.h>

#include "engine/render/Screen.h"

extern "C" EMSCRIPTEN_KEEPALIVE void starvolley_set_safe_area(double top, double right, double bottom,
                                                              double left) {
    eng::Screen::SetSafeArea({static_cast<float>(top), static_cast<float>(right), static_cast<float>(bottom),
                              static_cast<float>(left)});
}
