/*
 * Resolves a clip lazily through a state block that copies share: the first Get() synthesizes or
 * loads it, and later calls return the stored result.
 */
#include "audio/ClipAsset.h"

#include <nlohmann/json.hpp>

#include "audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace sv {
namespace {
constexpr std::string_view kSynthPrefix = "synth/";
}

ClipAsset::ClipAsset(std::string name) {
    state_->name = std::move(name);
}

ClipAsset::ClipAsset(eng::AudioClipRef clip) {
    state_->name = clip ? clip->name : std::string();
    state_->clip = std::move(clip);
    // Marks the clip as resolved, so Get() returns even a null clip as it is and never looks it up
    // by name.
    state_->tried = true;
}

const std::string& ClipAsset::name() const {
    return state_->name;
}

eng::AudioClipRef ClipAsset::Get() const {
    State& s = *state_;
    if (!s.tried) {
        // Set before the attempt, so a failure is not retried and doesn't warn again.
        s.tried = true;
        if (s.name.starts_with(kSynthPrefix)) {
            // "synth/block_hit_1" asks for the recipe "block_hit_1".
            s.clip = SoundSynth::Make(s.name.substr(kSynthPrefix.size()));
            if (!s.clip) eng::LogWarning("unknown synthesized sound: " + s.name);
        } else {
            s.clip = eng::AudioClip::Load(s.name);  // warns when the file is missing
        }
    }
    return s.clip;
}

void from_json(const nlohmann::json& j, ClipAsset& asset) {
    asset = ClipAsset(j.get<std::string>());
}

}  // namespace sv
