#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// Colour (with alpha) along t in [0, 1], linear between keys given in increasing time. Before the
/// first key it is the first colour, after the last the last; without keys it is white.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys{{0, Color::White()}, {1, Color::White()}};
    static Gradient TwoColors(Color a, Color b) { return Gradient{{{0, a}, {1, b}}}; }
    Color Evaluate(float t) const;
};

}  // namespace eng
