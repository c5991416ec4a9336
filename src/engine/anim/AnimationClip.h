#pragma once
// An animation defined in code: property tracks over time and events at given times that call a
// named operation through the animator's event handlers.
#include <functional>
#include <string>
#include <vector>

#include "engine/time/Tween.h"

namespace eng {

struct AnimationKey {
    float time;  ///< seconds from the clip's start
    float value;
};

struct AnimationTrack {
    std::function<void(float)> apply;     ///< sets the animated property
    std::vector<AnimationKey> keys = {};  ///< sorted by time; linear (or eased) between keys
    Ease ease = Ease::Linear;             ///< easing within each pair of keys
    /// The value at `t`: the first key's before it, the last key's after it.
    float Evaluate(float t) const;
};

struct AnimationEvent {
    float time;            ///< seconds from the clip's start (past the end: at the end)
    std::string function;  ///< name passed to the animator's event handler
};

struct AnimationClip {
    std::string name;
    float length = 1;  ///< seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks = {};
    std::vector<AnimationEvent> events = {};
};

}  // namespace eng
