/*
 * Builds clips from samples in memory or from a sound file found under the resources folder, of
 * which only the path is stored.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace eng {

float AudioClip::length() const {
    // 22050 samples at 44100 per second give 0.5 s; a rate of 0 gives 0 instead of a division by
    // zero.
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int rate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    clip->sampleRate = rate;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    // Only sound files count: "audio/x" must not pick up an "audio/x.json" beside it.
    std::string full;
    if (std::filesystem::path(resourcePath).has_extension()) {
        full = Resources::Locate(resourcePath);
    } else {
        // The order matters when both files exist: the .ogg is found first and the .wav is then
        // not looked up.
        for (const char* ext : {".ogg", ".wav"})
            if (full.empty()) full = Resources::Locate(resourcePath + ext);
    }
    if (full.empty()) {
        LogWarning("audio clip not found: " + resourcePath + " (in " + Resources::Root() + ")");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = resourcePath;
    clip->filePath = std::move(full);
    return clip;
}

}  // namespace eng
