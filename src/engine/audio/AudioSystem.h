#pragma once
// The world's sound: keeps what every source plays, hands it to the SDL_mixer backend and records
// every request so that tests can read what would be heard (the game turns the record off). A
// headless system never opens a device; a windowed one opens it at the first sound and, when there
// is none, logs one warning and goes on without sound. Without a device, playback is timed from clip
// lengths.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerBackend.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace eng {

class AudioSource;

struct AudioRequest {
    enum class Kind { Play, PlayOneShot, Stop } kind;
    std::string source;  ///< object name of the source
    std::string clip;    ///< clip name ("" for Stop)
    float volume, pitch;
    bool loop, music, muted;
    double time;  ///< game time of the request
};

class AudioSystem : public WorldSystem {
  public:
    /// headless: no device, requests are only recorded.
    explicit AudioSystem(bool headless);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The latest requests in order (the oldest are let go past a few thousand, so long runs stay small).
    const std::vector<AudioRequest>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }
    /// Whether requests are recorded (on by default, for tests; the game keeps none).
    void KeepRequests(bool keep) {
        keepRequests_ = keep;
        if (!keep) ClearRequests();
    }
    bool headless() const { return headless_; }
    /// Whether sound reaches a device (false when headless or when none could be opened).
    bool hasDevice() const { return mixer_ != nullptr; }
    /// The audio system of the current world, or null.
    static AudioSystem* Get();

    // Used by AudioSource.
    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    void PlayOneShot(AudioSource& source, const AudioClipRef& clip, float volumeScale);
    bool IsPlaying(const AudioSource& source) const;
    /// Stops a source without recording a request (it was disabled or destroyed).
    void Silence(const AudioSource& source);

    /// Holds every sound while the application is paused, and lets it go on afterwards.
    void SetPaused(bool paused);
    /// Lets finished sounds go and passes volume and mute changes of playing sources on.
    void OnFrameStart() override;

  private:
    struct Voice {
        uint64_t sourceId;
        Ref<AudioSource> source;
        AudioClipRef clip;
        bool music;
        bool oneShot;
        float volumeScale;
        double endTime;  ///< unscaled seconds; only used without a device
        MixerBackend::Playback playback;
        float appliedVolume;
    };
    void Record(AudioRequest::Kind kind, const AudioSource& source, const AudioClip* clip, float volumeScale,
                bool loop);
    void Start(AudioSource& source, const AudioClipRef& clip, float volumeScale, bool oneShot, bool loop);
    void StopVoices(uint64_t sourceId, bool oneShotsToo);
    bool Sounding(const Voice& voice) const;
    bool EnsureDevice();

    bool headless_;
    bool triedDevice_ = false;
    bool paused_ = false;
    bool keepRequests_ = true;
    std::unique_ptr<MixerBackend> mixer_;
    std::vector<Voice> voices_;
    std::vector<AudioRequest> requests_;
};

}  // namespace eng
