/*
 * Finds the pair of keys around a time and blends their values with the track's easing.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

float AnimationTrack::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The returns above leave t between the first and last keys, so the search finds a key that
    // has one before it. With linear keys (0, 0) and (2, 10), t = 0.5 gives f = 0.25 and the value
    // 2.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const AnimationKey& k) { return time < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    const float span = b.time - a.time;
    const float f = span > 0 ? (t - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * eng::Evaluate(ease, f);
}

}  // namespace eng
