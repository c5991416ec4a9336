#pragma once
// Plays clips defined in code, driven by named triggers and bool parameters, in scaled game time.
//   AnimationClip clip{"Start", 1.5f};
//   clip.tracks.push_back({[go](float v){ go->transform().SetLocalScale({v, v, 1}); }, {{0, 0}, {1.5f, 1}}});
//   clip.events.push_back({1.5f, "OnStartAnimEnd"});
//   animator->AddClip(clip); animator->AddTriggerTransition("Start", "Start");
//   animator->SetEventHandler("OnStartAnimEnd", [this] { OnStartAnimEnd(); });
// A clip starts at time 0 (its tracks take their first values and its events at 0 fire at once) and
// advances from the next frame. Every event fires once per pass over its time, however far a frame
// jumps; a clip that does not loop stops at its end and keeps its last values.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace eng {

class Animator : public Component {
  public:
    void AddClip(AnimationClip clip);
    /// Setting `trigger` plays `clip` (from any state).
    void AddTriggerTransition(const std::string& trigger, const std::string& clip);
    /// While bool `parameter` equals `value`, `clip` plays: checked every frame when nothing plays or a
    /// bool has changed; the first matching state added wins. A trigger's clip plays until a bool changes.
    void AddBoolState(const std::string& parameter, bool value, const std::string& clip);
    void SetEventHandler(const std::string& function, std::function<void()> handler);
    /// Taken by the next frame; setting it again before then changes nothing. Several triggers are
    /// taken one a frame, in the order they were set.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    /// Starts `clip` now, from its beginning.
    void Play(const std::string& clip);
    /// Back to the entry state: no clip, no pending trigger, every bool false.
    void Rebind();
    const std::string& currentClip() const { return current_; }
    /// Progress through the current clip (or the current pass of a looping one), 0..1.
    float normalizedTime() const;
    /// Multiplies the game time the animator advances by.
    float speed = 1;
    void Update() override;

  private:
    void Enter(const std::string& clip);
    void Apply(float t) const;
    /// Fires the events with time in [from, to] (from excluded unless `fromIncluded`); false when a
    /// handler left the clip.
    bool FireEvents(float from, float to, bool fromIncluded);
    void Advance(float dt);
    void CheckBoolStates();

    std::map<std::string, AnimationClip> clips_;
    std::map<std::string, std::string> triggers_;
    struct BoolState {
        std::string parameter;
        bool value;
        std::string clip;
    };
    std::vector<BoolState> boolStates_;
    std::map<std::string, bool> bools_;
    bool boolsChanged_ = false;
    std::map<std::string, std::function<void()>> handlers_;
    std::set<std::string> warnedHandlers_;
    std::vector<std::string> pendingTriggers_;
    std::string current_;
    const AnimationClip* clip_ = nullptr;
    float time_ = 0;
    bool finished_ = false;
    uint64_t playCount_ = 0;   // changes at every Enter, so a handler that switches clips is noticed
    uint64_t enterFrame_ = 0;  // the frame the current clip started in: it advances from the next
};

}  // namespace eng
