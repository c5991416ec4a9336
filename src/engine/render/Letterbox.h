#pragma once
// Where the portrait picture sits in a window of any shape. A window wider than 9:16 (a desktop
// window, a tablet, a phone on its side) gets the largest centred 9:16 area with bars on the sides;
// a taller one, as most phones are, is used whole down to 9:21, with bars above and below beyond it.
#include "engine/core/Math.h"

namespace eng {

inline constexpr float kPortraitAspect = 9.0f / 16.0f;
/// The tallest picture, width / height: phones narrower than this get bars above and below.
inline constexpr float kTallestAspect = 9.0f / 21.0f;

struct Letterbox {
    int windowWidth = 1, windowHeight = 1;    ///< window size in window coordinates (mouse units)
    int outputWidth = 1, outputHeight = 1;    ///< drawable size in pixels (larger on high-DPI screens)
    int x = 0, y = 0, width = 1, height = 1;  ///< the picture (render target) in output pixels

    /// The picture for a window, its aspect (width / height) kept between `tallest` and `widest`.
    static Letterbox Fit(int windowWidth, int windowHeight, int outputWidth, int outputHeight,
                         float widest = kPortraitAspect, float tallest = kTallestAspect);
    /// A point in window coordinates as render-target pixels (outside the picture: beyond its edges).
    Vec2 WindowToTarget(Vec2 window) const;
    /// A render-target pixel as a point in window coordinates.
    Vec2 TargetToWindow(Vec2 target) const;
};

}  // namespace eng
