#pragma once
#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"

namespace eng {

/// Size of the render target in pixels: the picture's area of the window (not the window), or the
/// off-screen surface, or the headless screen size; and where that picture sits in the window.
class Screen {
  public:
    static int width();
    static int height();
    /// Set by the render backend; sizes below one pixel read as one. The picture then fills the
    /// window pixel for pixel until SetWindowPlacement says otherwise.
    static void SetSize(int w, int h);
    /// The picture's top-left corner in window coordinates and window units per picture pixel
    /// (window coordinates are the mouse's: points on the desktop, CSS pixels in the browser).
    static void SetWindowPlacement(Vec2 origin, Vec2 unitsPerPixel);
    /// The picture of a window: its size and where it sits.
    static void Fit(const Letterbox& box);
    /// A picture point in window coordinates.
    static Vec2 ToWindow(Vec2 picture);
};

}  // namespace eng
