#pragma once
// A clip named in a configuration file, made on first use and kept: "synth/<recipe>" is synthesized
// by SoundSynth, anything else is a sound file under the resources folder ("audio/theme"). Copies
// share the clip, so it is made once however often the entry is copied.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/audio/AudioClip.h"

namespace sv {

class ClipAsset {
  public:
    ClipAsset() = default;
    explicit ClipAsset(std::string name);
    /// A clip made elsewhere (tests, tools).
    explicit ClipAsset(eng::AudioClipRef clip);
    const std::string& name() const;
    /// The clip; null, with one warning, when it cannot be made or found.
    eng::AudioClipRef Get() const;

  private:
    struct State {
        std::string name;
        eng::AudioClipRef clip;
        bool tried = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

void from_json(const nlohmann::json& j, ClipAsset& asset);

}  // namespace sv
