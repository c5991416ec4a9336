#pragma once
#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"

namespace eng {

/// Distances from the window's edges kept clear of the game's controls (a phone's notch and home
/// bar), in window coordinates.
struct Insets {
    float top = 0, right = 0, bottom = 0, left = 0;
};

/// Size of the render target in pixels: the picture's area of the window (not the window), or the
/// off-screen surface, or the headless screen size; where that picture sits in the window; and the
/// window's safe-area insets.
class Screen {
  public:
    static int width();
    static int height();
    /// Set by the render backend; sizes below one pixel read as one. The picture then fills the
    /// window pixel for pixel until Fit says otherwise.
    static void SetSize(int w, int h);
    /// The picture of a window: its size and where it sits (window coordinates are the mouse's:
    /// points on the desktop, CSS pixels in the browser).
    static void Fit(const Letterbox& box);
    /// A picture point in window coordinates.
    static Vec2 ToWindow(Vec2 picture);

    /// The window's safe-area insets, in window coordinates (negative or non-finite values read as 0).
    static void SetSafeArea(Insets window);
    /// The part of the safe-area insets that falls on the picture, in picture pixels.
    static Insets SafeArea();
};

}  // namespace eng
