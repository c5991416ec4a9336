#pragma once
// The sound configuration asset (resources/config/sounds.json): both clip tables and how the
// sound manager's two sources play them.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "audio/MusicConfigSO.h"
#include "audio/SfxConfigSO.h"

namespace sv {

struct SoundConfigSO {
    SfxConfigSO sfxConfig;            ///< effect table
    MusicConfigSO musicConfig;        ///< music table
    float sfxSameDelay = 0.1f;        ///< seconds of game time in which a repeat of one effect is dropped
    float sfxVolume = 0.8f;           ///< 0..1, volume of the effects source
    float sfxPitchVariation = 0.04f;  ///< each effect plays at a pitch drawn from 1 ± this
    float musicVolume = 0.5f;         ///< 0..1, volume of the music source
    bool musicLoop = true;            ///< whether a music track starts again at its end

    /// Reads the asset; a missing or broken file gives a warning and empty tables (no sound).
    static SoundConfigSO Load(const std::string& resource = "config/sounds");
};

void from_json(const nlohmann::json& j, SoundConfigSO& config);

}  // namespace sv
