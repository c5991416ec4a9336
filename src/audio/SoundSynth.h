#pragma once
// The game's sounds, synthesized from recipes: short chimes and blips for the effects and calm
// pad loops for the music. Deterministic: a recipe makes the same samples on every run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sv {

class SoundSynth {
  public:
    /// The clip of a recipe, named "synth/<recipe>"; null for an unknown recipe.
    static std::shared_ptr<eng::AudioClip> Make(std::string_view recipe);
    /// Every recipe's name.
    static std::vector<std::string> Recipes();
};

}  // namespace sv
