#pragma once
// Who owns the program's loop. On the desktop the program does: it runs frames until it is done.
// In the browser the page does: it calls back once a display frame and must get control back
// in between, so the program hands it one frame at a time.
#include <functional>

namespace eng::platform {

#ifdef __EMSCRIPTEN__
inline constexpr bool kBrowser = true;
#else
inline constexpr bool kBrowser = false;
#endif

/// Plays `frame` once a frame until it returns false, then calls `finish` once. On the desktop this
/// returns after `finish`. In the browser it returns at once, and the page calls `frame` once a
/// display frame after that (and once more at once when the tab is hidden, since the page stops
/// calling back while it is): whatever the two use must outlive the caller.
void RunMainLoop(std::function<bool()> frame, std::function<void()> finish);

}  // namespace eng::platform
