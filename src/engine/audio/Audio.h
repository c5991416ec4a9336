#pragma once
// Sound: clips (from WAV/OGG files or synthesized samples), sources with volume, pitch, loop and
// mute, a music source and an effects source. The SDL_mixer backend plays them; the headless backend
// records every request so tests can read what would be heard.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace eng {

class AudioClip {
public:
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  ///< mono, -1..1 (synthesized clips)
    std::string filePath;        ///< or a file to stream/load
    float length() const;
    /// Engine internal: backend chunk or music handle.
    mutable void* backendHandle = nullptr;
    mutable void (*releaseHandle)(void*) = nullptr;
    ~AudioClip();

    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int rate = 44100);
    /// A clip under the resources folder ("audio/music_menu"); null with a warning when missing.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// A music source streams one clip at a time; an effects source mixes many.
    bool isMusic = false;
    void Play();
    void Stop();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
    bool isPlaying() const;
    void OnDisable() override;
    void OnDestroy() override;
};

struct AudioRequest {
    enum class Kind { Play, PlayOneShot, Stop } kind;
    std::string source;  ///< object name of the source
    std::string clip;    ///< clip name
    float volume, pitch;
    bool loop, music, muted;
    double time;         ///< game time of the request
};

class AudioSystem : public WorldSystem {
public:
    /// headless: no device, requests are only recorded.
    explicit AudioSystem(bool headless);
    ~AudioSystem() override;
    const std::vector<AudioRequest>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }
    bool headless() const { return headless_; }
    static AudioSystem* Get();

    // Used by AudioSource.
    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    void PlayOneShot(AudioSource& source, const AudioClipRef& clip, float volumeScale);
    bool IsPlaying(const AudioSource& source) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool headless_;
    std::vector<AudioRequest> requests_;
};

/// Synthesized sounds: short chimes, blips and a calm music loop.
namespace synth {
std::vector<float> Tone(float frequency, float seconds, float attack, float decay, int rate = 44100);
std::vector<float> Chime(float frequency, float seconds, int rate = 44100);
std::vector<float> Noise(float seconds, float decay, int rate = 44100);
void Mix(std::vector<float>& into, const std::vector<float>& add, size_t offset, float gain = 1);
}  // namespace synth

}  // namespace eng
