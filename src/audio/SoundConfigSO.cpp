#include "audio/SoundConfigSO.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace sv {

void from_json(const nlohmann::json& j, SoundConfigSO& config) {
    const SoundConfigSO defaults;
    config.sfxConfig = j.value("sfxConfig", nlohmann::json::object()).get<SfxConfigSO>();
    config.musicConfig = j.value("musicConfig", nlohmann::json::object()).get<MusicConfigSO>();
    config.sfxSameDelay = std::max(0.0f, j.value("sfxSameDelay", defaults.sfxSameDelay));
    config.sfxVolume = std::clamp(j.value("sfxVolume", defaults.sfxVolume), 0.0f, 1.0f);
    config.sfxPitchVariation =
        std::clamp(j.value("sfxPitchVariation", defaults.sfxPitchVariation), 0.0f, 0.5f);
    config.musicVolume = std::clamp(j.value("musicVolume", defaults.musicVolume), 0.0f, 1.0f);
    config.musicLoop = j.value("musicLoop", defaults.musicLoop);
}

SoundConfigSO SoundConfigSO::Load(const std::string& resource) {
    auto text = eng::Resources::LoadText(resource);
    if (!text) return {};
    auto j = nlohmann::json::parse(*text, nullptr, false);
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
