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

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

/// A mono 16-bit WAV file in memory, which the mixer converts to the device's format and rate.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
    Put32(out, 36 + dataBytes);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    Put32(out, dataBytes);
    for (float s : samples) {
        auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<uint16_t>(v));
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
    Mix_Music* stream = nullptr;
    bool broken = false;  // could not be decoded: not tried again, warned once

    void Release() {
        for (auto& [step, chunk] : chunks) Mix_FreeChunk(chunk);
        chunks.clear();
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
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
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
        const int rate = static_cast<int>(std::lround(clip.sampleRate * step * kPitchStep));
        std::vector<uint8_t> wav = EncodeWav(clip.samples, std::max(rate, 1));
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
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
