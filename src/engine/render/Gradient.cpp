/*
 * Finds the first key at or after t and blends it with the key before it.
 */
#include "engine/render/Gradient.h"

namespace eng {

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            // With keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
            return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys.back().color;
}

}  // namespace eng
