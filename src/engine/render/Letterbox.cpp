/*
 * Fits the picture into the drawable area and converts points between window coordinates and
 * picture pixels. Both conversions read the sizes and offset that the fit stored, and each undoes
 * the other.
 */
#include "engine/render/Letterbox.h"

namespace eng {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int outputWidth, int outputHeight, float widest,
                         float tallest) {
    Letterbox b;
    // Sizes of at least 1 keep the conversions from dividing by zero, even for a 0 by 0 window.
    b.windowWidth = std::max(1, windowWidth);
    b.windowHeight = std::max(1, windowHeight);
    b.outputWidth = std::max(1, outputWidth);
    b.outputHeight = std::max(1, outputHeight);
    b.width = b.outputWidth;
    b.height = b.outputHeight;
    const float w = static_cast<float>(b.outputWidth), h = static_cast<float>(b.outputHeight);
    // With the default limits a 1920x1080 output is too wide: 1080 * 9/16 = 607.5 rounds to 608,
    // and x becomes 656.
    if (w > h * widest)
        b.width = std::max(1, static_cast<int>(std::lround(h * widest)));
    else if (w < h * tallest)
        b.height = std::max(1, static_cast<int>(std::lround(w / tallest)));
    b.x = (b.outputWidth - b.width) / 2;
    b.y = (b.outputHeight - b.height) / 2;
    return b;
}

Vec2 Letterbox::WindowToTarget(Vec2 window) const {
    float sx = static_cast<float>(outputWidth) / static_cast<float>(windowWidth);
    float sy = static_cast<float>(outputHeight) / static_cast<float>(windowHeight);
    // The offset is in output pixels, so the point is scaled before it is subtracted.
    return {window.x * sx - static_cast<float>(x), window.y * sy - static_cast<float>(y)};
}

Vec2 Letterbox::TargetToWindow(Vec2 target) const {
    float sx = static_cast<float>(windowWidth) / static_cast<float>(outputWidth);
    float sy = static_cast<float>(windowHeight) / static_cast<float>(outputHeight);
    return {(target.x + static_cast<float>(x)) * sx, (target.y + static_cast<float>(y)) * sy};
}

}  // namespace eng
