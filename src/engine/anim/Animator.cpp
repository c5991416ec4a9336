/*
 * Runs one clip at a time, moving its tracks and calling event handlers as time passes. Each
 * Update takes one pending trigger or else checks the bool states, either of which may enter a
 * clip, and then advances the clip unless it was entered in this frame. Handlers run in the middle
 * of this work and may start another clip or rebind, so the new time is stored before they are
 * called, and a changed playCount_ tells the caller that the clip was left. Keys and events are
 * sorted when a clip is added, which the key search and the event scan depend on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
constexpr int kMaxPassesPerFrame = 1000;  // a looping clip far shorter than a frame gives up here
}

void Animator::AddClip(AnimationClip clip) {
    for (AnimationTrack& track : clip.tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    clip.length = std::max(clip.length, 0.0f);
    // An event at 2 s in a 1.5 s clip moves to 1.5 s, where it can still fire. The length is
    // floored at 0 first because clamp needs a lower bound no greater than the upper.
    for (AnimationEvent& e : clip.events) e.time = std::clamp(e.time, 0.0f, clip.length);
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    std::string name = clip.name;
    clips_[name] = std::move(clip);  // map nodes stay put, so clip_ stays valid
}

void Animator::AddTriggerTransition(const std::string& trigger, const std::string& clip) {
    triggers_[trigger] = clip;
}

void Animator::AddBoolState(const std::string& parameter, bool value, const std::string& clip) {
    boolStates_.push_back({parameter, value, clip});
    boolsChanged_ = true;
}

void Animator::SetEventHandler(const std::string& function, std::function<void()> handler) {
    handlers_[function] = std::move(handler);
}

void Animator::SetTrigger(const std::string& trigger) {
    // Refusing unknown triggers here means that Update finds a clip name for each trigger it
    // takes.
    if (!triggers_.count(trigger)) {
        LogWarning("Animator " + name() + ": no clip for trigger " + trigger);
        return;
    }
    if (std::find(pendingTriggers_.begin(), pendingTriggers_.end(), trigger) == pendingTriggers_.end())
        pendingTriggers_.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    std::erase(pendingTriggers_, trigger);
}

void Animator::SetBool(const std::string& parameter, bool value) {
    bool& slot = bools_[parameter];
    if (slot != value) boolsChanged_ = true;
    slot = value;
}

bool Animator::GetBool(const std::string& parameter) const {
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& clip) {
    Enter(clip);
}

void Animator::Rebind() {
    pendingTriggers_.clear();
    for (auto& [parameter, value] : bools_) value = false;
    current_.clear();
    clip_ = nullptr;
    time_ = 0;
    finished_ = false;
    // Lets a FireEvents call in progress see that its clip is gone, so Advance returns before
    // using the null clip_.
    ++playCount_;
    boolsChanged_ = true;
}

float Animator::normalizedTime() const {
    if (!clip_ || clip_->length <= 0) return clip_ ? 1.0f : 0.0f;
    return time_ / clip_->length;
}

void Animator::Enter(const std::string& clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        LogWarning("Animator " + name() + ": no clip named " + clip);
        return;
    }
    current_ = clip;
    clip_ = &it->second;
    time_ = 0;
    finished_ = clip_->length <= 0 && !clip_->loop;
    ++playCount_;
    enterFrame_ = Time::frameCount();
    Apply(0);
    // Comes last because a handler may enter another clip, whose state must not be overwritten
    // here.
    FireEvents(0, 0, true);
}

void Animator::Apply(float t) const {
    for (const AnimationTrack& track : clip_->tracks)
        if (track.apply && !track.keys.empty()) track.apply(track.Evaluate(t));
}

bool Animator::FireEvents(float from, float to, bool fromIncluded) {
    const uint64_t play = playCount_;
    // Copied: a handler may replace the clip (AddClip) while it runs.
    const std::vector<AnimationEvent> events = clip_->events;
    for (const AnimationEvent& e : events) {
        // Events are sorted by time, so none after this one can be due.
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !fromIncluded)) continue;
        auto it = handlers_.find(e.function);
        if (it == handlers_.end() || !it->second) {
            if (warnedHandlers_.insert(e.function).second)
                LogWarning("Animator " + name() + ": no handler for event " + e.function + " of " + current_);
            continue;
        }
        it->second();
        if (playCount_ != play) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    // A zero or negative step, as from a speed of 0, holds the clip where it is.
    if (!clip_ || finished_ || dt <= 0) return;
    const uint64_t play = playCount_;
    // A looping clip of zero length also takes this path, since in the loop below its steps would
    // be 0 and the remaining time would never shrink.
    if (!clip_->loop || clip_->length <= 0) {
        const float from = time_;
        time_ = std::min(time_ + dt, clip_->length);
        finished_ = time_ >= clip_->length;
        Apply(time_);
        FireEvents(from, time_, false);
        return;
    }
    // Splits the frame at each end of the clip so that the events of each pass fire. With length
    // 1, time 0.9 and dt 1.3, the steps are 0.1, 1 and 0.2, and the clip ends up at 0.2.
    float remaining = dt;
    for (int pass = 0; remaining > 0 && pass < kMaxPassesPerFrame; ++pass) {
        const float step = std::min(remaining, clip_->length - time_);
        const float from = time_;
        remaining -= step;
        if (from + step >= clip_->length) {
            // The end of one pass and the start of the next are the same moment.
            Apply(clip_->length);
            if (!FireEvents(from, clip_->length, false)) return;
            time_ = 0;
            if (!FireEvents(0, 0, true)) return;
        } else {
            time_ = from + step;
            if (!FireEvents(from, time_, false)) return;
        }
    }
    if (playCount_ == play) Apply(time_);
}

void Animator::CheckBoolStates() {
    // A finished clip stays in clip_, so reaching its end does not by itself bring on another
    // state.
    if (!boolsChanged_ && clip_) return;
    boolsChanged_ = false;
    for (const BoolState& state : boolStates_) {
        if (GetBool(state.parameter) != state.value) continue;
        if (current_ != state.clip) Enter(state.clip);
        return;
    }
}

void Animator::Update() {
    if (!pendingTriggers_.empty()) {
        // A trigger wins over the bool states in the frame it is taken.
        std::string trigger = pendingTriggers_.front();
        pendingTriggers_.erase(pendingTriggers_.begin());
        // Cleared before Enter, so an earlier bool change cannot replace the trigger's clip in the
        // next frame, while one made by a handler inside Enter still counts.
        boolsChanged_ = false;
        Enter(triggers_[trigger]);
    } else {
        CheckBoolStates();
    }
    if (clip_ && enterFrame_ != Time::frameCount()) Advance(Time::deltaTime() * speed);
}

}  // namespace eng
