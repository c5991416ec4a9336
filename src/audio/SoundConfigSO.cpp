/*
 * Turns the text of a sound asset into a SoundConfigSO whose numbers lie within fixed ranges. Load
 * fetches and parses the text, and its j.get call runs from_json, which fills the fields and then
 * limits them. Missing text, a failed parse or a std::exception ends in a default-constructed
 * config, so callers need no error path.
 */
#include "audio/SoundConfigSO.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/JsonField.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace sv {

void from_json(const nlohmann::json& j, SoundConfigSO& config) {
    // Starts from the defaults, so nothing the object held before survives the read.
    config = SoundConfigSO{};
    ReadField(j, "sfxConfig", config.sfxConfig);
    ReadField(j, "musicConfig", config.musicConfig);
    ReadField(j, "sfxSameDelay", config.sfxSameDelay);
    ReadField(j, "sfxVolume", config.sfxVolume);
    ReadField(j, "sfxPitchVariation", config.sfxPitchVariation);
    ReadField(j, "musicVolume", config.musicVolume);
    ReadField(j, "musicLoop", config.musicLoop);
    // Values out of range are pulled to the nearest limit, not rejected: a volume of 1.5 becomes 1
    // and a delay of -1 becomes 0. The cap of 0.5 on the variation keeps the drawn pitch between
    // 0.5 and 1.5, so it cannot reach zero.
    config.sfxSameDelay = std::max(0.0f, config.sfxSameDelay);
    config.sfxVolume = std::clamp(config.sfxVolume, 0.0f, 1.0f);
    config.sfxPitchVariation = std::clamp(config.sfxPitchVariation, 0.0f, 0.5f);
    config.musicVolume = std::clamp(config.musicVolume, 0.0f, 1.0f);
}

SoundConfigSO SoundConfigSO::Load(const std::string& resource) {
    auto text = eng::Resources::LoadText(resource);
    if (!text) return {};
    auto j = eng::jsontext::ParseOrDiscarded(*text);
    if (j.is_discarded() || !j.is_object()) {
        eng::LogWarning("sounds: " + resource + " is not a JSON object; the game plays no sound");
        return {};
    }
    try {
        return j.get<SoundConfigSO>();
    } catch (const std::exception& e) {
        eng::LogWarning("sounds: " + resource + " cannot be read (" + e.what() +
                        "); the game plays no sound");
        return {};
    }
}

}  // namespace sv
