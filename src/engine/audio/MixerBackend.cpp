#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr int kChannels = 32;
constexpr int kMusicChannel = 0;     // reserved: Mix_PlayChannel(-1) never takes it
constexpr float kPitchStep = 0.02f;  // pitches are rounded to this, so a few chunks serve every play

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The device's rate and channel count (its format is always signed 16-bit, see Open).
struct DeviceSpec {
    int rate = 44100;
    int channels = 2;
};
DeviceSpec QueryDevice() {
    DeviceSpec spec;
    Uint16 format = 0;
    Mix_QuerySpec(&spec.rate, &format, &spec.channels);
    return spec;
}

/// Mono samples taken as `inRate` per second (the clip's rate times the pitch), resampled linearly to
/// the device's rate and copied to each of its channels. Far faster than SDL's converter, which matters for
/// the 12-second menu loop prepared in the menu's first frame.
std::vector<int16_t> ToDevice(const std::vector<float>& samples, double inRate, const DeviceSpec& device) {
    const double step = inRate / device.rate;  // input samples per output sample
    const auto frames = static_cast<size_t>(static_cast<double>(samples.size()) / step);
    const auto channels = static_cast<size_t>(std::max(device.channels, 1));
    std::vector<int16_t> out(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        const double x = static_cast<double>(i) * step;
        const auto j = static_cast<size_t>(x);
        const float f = static_cast<float>(x - static_cast<double>(j));
        const float a = samples[j];
        const float b = j + 1 < samples.size() ? samples[j + 1] : 0.0f;
        const float v = std::clamp(a + (b - a) * f, -1.0f, 1.0f);
        const auto pcm = static_cast<int16_t>(std::lround(v * 32767.0f));
        for (size_t c = 0; c < channels; ++c) out[i * channels + c] = pcm;
    }
    return out;
}
}  // namespace

struct ClipData;

/// Every clip that holds mixer data, so that closing the device frees it all first.
struct MixerBackend::Registry {
    std::unordered_set<ClipData*> clips;
};

/// What the mixer made from one clip; lives in the clip and frees itself with it.
struct ClipData {
    std::weak_ptr<MixerBackend::Registry> owner;
    std::map<int, Mix_Chunk*> chunks;  // by pitch step
    // The samples of synthesized chunks, by pitch step: the mixer only points at them.
    std::map<int, std::vector<int16_t>> pcm;
    Mix_Music* stream = nullptr;
    bool broken = false;  // could not be decoded: not tried again, warned once

    void Release() {
        for (auto& [step, chunk] : chunks) Mix_FreeChunk(chunk);
        chunks.clear();
        pcm.clear();
        if (stream) Mix_FreeMusic(stream);
        stream = nullptr;
    }
    ~ClipData() {
        // Once the device has closed, the backend has already freed everything.
        if (auto registry = owner.lock()) {
            Release();
            registry->clips.erase(this);
        }
    }
};

namespace {
ClipData& DataFor(const AudioClip& clip, const std::shared_ptr<MixerBackend::Registry>& registry) {
    auto data = std::static_pointer_cast<ClipData>(clip.backendData);
    if (!data) {
        data = std::make_shared<ClipData>();
        clip.backendData = data;
    }
    if (data->owner.lock() != registry) {
        data->owner = registry;
        registry->clips.insert(data.get());
    }
    return *data;
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() {
    auto fail = [](const std::string& why) {
        LogWarning("audio: no sound device (" + why + "); sounds are only recorded");
        return std::unique_ptr<MixerBackend>();
    };
    bool quitAudio = false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
        quitAudio = true;
    }
    Mix_Init(MIX_INIT_OGG);  // a missing codec shows up as a warning on the clip that needs it
    // The format may not change (SDL converts if the hardware wants another), so synthesized chunks
    // can be written as 16-bit samples directly; rate and channels follow the device.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        std::string why = Mix_GetError();
        Mix_Quit();
        if (quitAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannel + 1);
    auto backend = std::make_unique<MixerBackend>(Token{});
    backend->registry_ = std::make_shared<Registry>();
    backend->quitAudio_ = quitAudio;
    return backend;
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (ClipData* data : registry_->clips) data->Release();
    registry_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    if (quitAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const AudioClip& clip, float pitch) {
    ClipData& data = DataFor(clip, registry_);
    if (data.broken) return nullptr;
    // Pitch only applies to synthesized clips; a file plays as it is.
    const int step = clip.filePath.empty()
                         ? static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) / kPitchStep))
                         : 0;
    if (auto it = data.chunks.find(step); it != data.chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (!clip.filePath.empty()) {
        chunk = Mix_LoadWAV(clip.filePath.c_str());
    } else if (!clip.samples.empty() && clip.sampleRate > 0) {
        std::vector<int16_t>& pcm = data.pcm[step];
        pcm = ToDevice(clip.samples, clip.sampleRate * step * kPitchStep, QueryDevice());
        if (!pcm.empty())
            chunk =
                Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), static_cast<Uint32>(pcm.size() * 2));
        if (!chunk) data.pcm.erase(step);
    }
    if (!chunk) {
        data.broken = true;
        LogWarning("audio: cannot play clip " + clip.name + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    data.chunks[step] = chunk;
    return chunk;
}

Mix_Music* MixerBackend::StreamFor(const AudioClip& clip) {
    ClipData& data = DataFor(clip, registry_);
    if (data.broken) return nullptr;
    if (!data.stream) {
        data.stream = Mix_LoadMUS(clip.filePath.c_str());
        if (!data.stream) {
            data.broken = true;
            LogWarning("audio: cannot stream clip " + clip.name + " (" + Mix_GetError() + ")");
        }
    }
    return data.stream;
}

MixerBackend::Playback MixerBackend::Start(const AudioClip& clip, float volume, float pitch, bool loop,
                                           bool music) {
    Playback playback;
    if (music) {
        Mix_HaltChannel(kMusicChannel);
        Mix_HaltMusic();
        currentStream_ = nullptr;
        if (!clip.filePath.empty()) {
            Mix_Music* stream = StreamFor(clip);
            if (!stream) return playback;
            Mix_VolumeMusic(MixVolume(volume));
            if (Mix_PlayMusic(stream, loop ? -1 : 0) != 0) {
                LogWarning("audio: cannot stream clip " + clip.name + " (" + Mix_GetError() + ")");
                return playback;
            }
            if (paused_) Mix_PauseMusic();
            currentStream_ = stream;
            playback.stream = stream;
            return playback;
        }
    }
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return playback;
    int channel = Mix_PlayChannel(music ? kMusicChannel : -1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        if (!warnedBusy_) LogWarning("audio: every channel is busy; sound dropped (" + clip.name + ")");
        warnedBusy_ = true;
        return playback;
    }
    Mix_Volume(channel, MixVolume(volume));
    if (paused_) Mix_Pause(channel);  // what starts while the application is away waits for it
    playback.channel = channel;
    playback.chunk = chunk;
    return playback;
}

void MixerBackend::Stop(const Playback& playback) {
    if (playback.stream) {
        if (currentStream_ == playback.stream) {
            Mix_HaltMusic();
            currentStream_ = nullptr;
        }
    } else if (IsSounding(playback)) {
        Mix_HaltChannel(playback.channel);
    }
}

bool MixerBackend::IsSounding(const Playback& playback) const {
    if (playback.stream) return currentStream_ == playback.stream && Mix_PlayingMusic();
    // A channel is reused once its sound ends: it is ours only while it still plays our chunk.
    return playback.channel >= 0 && Mix_Playing(playback.channel) &&
           Mix_GetChunk(playback.channel) == playback.chunk;
}

void MixerBackend::SetVolume(const Playback& playback, float volume) {
    if (playback.stream) {
        if (currentStream_ == playback.stream) Mix_VolumeMusic(MixVolume(volume));
    } else if (IsSounding(playback)) {
        Mix_Volume(playback.channel, MixVolume(volume));
    }
}

void MixerBackend::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace eng
