#pragma once

namespace eng {

/// Size of the render target in pixels: the letterboxed 9:16 area of the window (not the window),
/// or the off-screen surface, or the headless screen size.
class Screen {
  public:
    static int width();
    static int height();
    /// Set by the render backend; sizes below one pixel read as one.
    static void SetSize(int w, int h);
};

}  // namespace eng
