#pragma once
// Clips defined in code (property tracks over time and events at given times that call a
// component's operation), driven by named triggers and bool parameters.
//   AnimationClip clip{"Start", 1.5f};
//   clip.tracks.push_back({[go](float v){ go->transform().SetLocalScale({v, v, 1}); }, {{0, 0}, {1.5f, 1}}});
//   clip.events.push_back({1.5f, "OnStartAnimEnd"});
//   animator->AddClip(clip); animator->AddTriggerTransition("Start", "Start");
//   animator->SetEventHandler("OnStartAnimEnd", [this] { OnStartAnimEnd(); });
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace eng {

struct AnimationKey {
    float time;
    float value;
};

struct AnimationTrack {
    std::function<void(float)> apply;  ///< sets the animated property
    std::vector<AnimationKey> keys;    ///< sorted by time; linear (or eased) between keys
    Ease ease = Ease::Linear;
    float Evaluate(float t) const;
};

struct AnimationEvent {
    float time;
    std::string function;  ///< name passed to the animator's event handler
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

class Animator : public Component {
public:
    void AddClip(AnimationClip clip);
    /// Setting `trigger` plays `clip` (from any state).
    void AddTriggerTransition(const std::string& trigger, const std::string& clip);
    /// While bool `parameter` equals `value`, `clip` plays (checked each frame).
    void AddBoolState(const std::string& parameter, bool value, const std::string& clip);
    void SetEventHandler(const std::string& function, std::function<void()> handler);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    void Play(const std::string& clip);
    const std::string& currentClip() const { return current_; }
    float normalizedTime() const;
    float speed = 1;
    void Update() override;

private:
    void Enter(const std::string& clip);
    std::map<std::string, AnimationClip> clips_;
    std::map<std::string, std::string> triggers_;
    struct BoolState {
        std::string parameter;
        bool value;
        std::string clip;
    };
    std::vector<BoolState> boolStates_;
    std::map<std::string, bool> bools_;
    std::map<std::string, std::function<void()>> handlers_;
    std::vector<std::string> pendingTriggers_;
    std::string current_;
    float time_ = 0;
};

}  // namespace eng
