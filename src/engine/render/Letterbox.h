#pragma once
// Where the 9:16 picture sits in a window of any shape: the largest centred area of that aspect,
// with bars on the sides or above and below.
#include "engine/core/Math.h"

namespace eng {

inline constexpr float kPortraitAspect = 9.0f / 16.0f;

struct Letterbox {
    int windowWidth = 1, windowHeight = 1;    ///< window size in window coordinates (mouse units)
    int outputWidth = 1, outputHeight = 1;    ///< drawable size in pixels (larger on high-DPI screens)
    int x = 0, y = 0, width = 1, height = 1;  ///< the picture (render target) in output pixels

    static Letterbox Fit(int windowWidth, int windowHeight, int outputWidth, int outputHeight,
                         float aspect = kPortraitAspect);
    /// A point in window coordinates as render-target pixels (outside the picture: beyond its edges).
    Vec2 WindowToTarget(Vec2 window) const;
    /// A render-target pixel as a point in window coordinates.
    Vec2 TargetToWindow(Vec2 target) const;
};

}  // namespace eng
