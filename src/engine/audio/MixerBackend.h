#pragma once
// Sound through SDL_mixer. Synthesized clips become chunks in the device's format, one per pitch step
// (pitch by resampling); file clips are decoded for effects and streamed for music. Music plays on a reserved
// channel (synthesized) or as the mixer's one music stream (files); effects take any other free channel.
#include <memory>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class MixerBackend {
  public:
    /// What one started sound is, to ask about or stop it later.
    struct Playback {
        int channel = -1;              ///< mixer channel, or -1
        const void* stream = nullptr;  ///< the music stream, when it is one
        const void* chunk = nullptr;   ///< the chunk on `channel`
        bool valid() const { return channel >= 0 || stream; }
    };

  private:
    struct Token {};

  public:
    /// Opens the default device; null, with one warning, when there is none.
    static std::unique_ptr<MixerBackend> Open();
    explicit MixerBackend(Token) {}
    ~MixerBackend();
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    /// Starts a clip; an invalid playback when it cannot be played (the reason is logged once).
    Playback Start(const AudioClip& clip, float volume, float pitch, bool loop, bool music);
    void Stop(const Playback& playback);
    bool IsSounding(const Playback& playback) const;
    void SetVolume(const Playback& playback, float volume);
    void SetPaused(bool paused);

    struct Registry;

  private:
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    Mix_Music* StreamFor(const AudioClip& clip);

    std::shared_ptr<Registry> registry_;
    const void* currentStream_ = nullptr;
    bool quitAudio_ = false;
    bool warnedBusy_ = false;
    bool paused_ = false;
};

}  // namespace eng
