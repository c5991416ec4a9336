/*
 * Turns the requests of sources into voices, the entries in `voices_` that stand for sounds still
 * going on. Play and PlayOneShot log the request and then share Start, which opens the device on
 * first need and adds the voice. OnFrameStart later drops voices that have ended or lost their
 * source and passes volume changes on. When `mixer_` is null the same path runs, with the unscaled
 * clock deciding when a voice ends.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr size_t kMaxRequests = 8192;  // past this the older half is let go

double UnscaledNow() {
    World* w = World::Current();
    return w ? w->clock().unscaledTime : 0.0;
}
double GameNow() {
    World* w = World::Current();
    return w ? w->clock().time : 0.0;
}
// Muting gives volume 0 instead of ending the voice, so unmuting brings the sound back at the
// point it has reached.
float SourceVolume(const AudioSource& source, float volumeScale) {
    return source.mute ? 0.0f : source.volume * volumeScale;
}
}  // namespace

AudioSystem::AudioSystem(bool headless) : headless_(headless) {}

AudioSystem::~AudioSystem() {
    // Channels first, then the device: nothing may still point at a chunk when it is freed.
    for (Voice& v : voices_)
        if (mixer_) mixer_->Stop(v.playback);
    voices_.clear();
    mixer_.reset();
}

AudioSystem* AudioSystem::Get() {
    World* w = World::Current();
    return w ? w->GetSystem<AudioSystem>() : nullptr;
}

bool AudioSystem::EnsureDevice() {
    // The flag is set before the attempt, so a failed open is not repeated, nor its warning, at
    // every later sound.
    if (!headless_ && !triedDevice_) {
        triedDevice_ = true;
        mixer_ = MixerBackend::Open();
        // A pause set before the device existed was only kept in `paused_`, so it is handed over
        // here.
        if (mixer_ && paused_) mixer_->SetPaused(true);
    }
    return mixer_ != nullptr;
}

void AudioSystem::Record(AudioRequest::Kind kind, const AudioSource& source, const AudioClip* clip,
                         float volumeScale, bool loop) {
    if (!keepRequests_) return;
    // At 8192 entries the oldest 4096 go at once, so the cost of shifting the vector comes only
    // once in thousands of requests.
    if (requests_.size() >= kMaxRequests)
        requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(kMaxRequests / 2));
    requests_.push_back(AudioRequest{kind, source.name(), clip ? clip->name : std::string(),
                                     source.volume * volumeScale, source.pitch, loop, source.isMusic,
                                     source.mute, GameNow()});
}

void AudioSystem::Start(AudioSource& source, const AudioClipRef& clip, float volumeScale, bool oneShot,
                        bool loop) {
    const bool music = source.isMusic && !oneShot;
    if (music) {
        // One music stream at a time: a new track replaces the one playing, whichever source it is on.
        std::erase_if(voices_, [&](const Voice& v) { return v.music; });
    }
    Voice voice{source.instanceId(),
                Ref<AudioSource>(&source),
                clip,
                music,
                oneShot,
                volumeScale,
                0,
                {},
                SourceVolume(source, volumeScale)};
    // The floor keeps the division below from meeting zero or a negative pitch. A 2-second clip at
    // pitch 0.5 ends 4 seconds from now.
    const float pitch = std::max(source.pitch, 0.01f);
    voice.endTime = loop ? std::numeric_limits<double>::infinity() : UnscaledNow() + clip->length() / pitch;
    if (EnsureDevice()) {
        voice.playback = mixer_->Start(*clip, voice.appliedVolume, pitch, loop, music);
        // A sound that failed to start gets no voice, so IsPlaying does not count it.
        if (!voice.playback.valid()) return;
    }
    voices_.push_back(std::move(voice));
}

void AudioSystem::Play(AudioSource& source) {
    if (!source.clip) {
        LogWarning("audio: " + source.name() + " has no clip to play");
        return;
    }
    Record(AudioRequest::Kind::Play, source, source.clip.get(), 1, source.loop);
    // One-shots of this source play on; only what an earlier Play started is stopped.
    StopVoices(source.instanceId(), false);
    Start(source, source.clip, 1, false, source.loop);
}

void AudioSystem::PlayOneShot(AudioSource& source, const AudioClipRef& clip, float volumeScale) {
    if (!clip) {
        LogWarning("audio: " + source.name() + " was asked to play a missing clip");
        return;
    }
    Record(AudioRequest::Kind::PlayOneShot, source, clip.get(), volumeScale, false);
    Start(source, clip, volumeScale, true, false);
}

void AudioSystem::Stop(AudioSource& source) {
    Record(AudioRequest::Kind::Stop, source, nullptr, 1, false);
    StopVoices(source.instanceId(), true);
}

void AudioSystem::Silence(const AudioSource& source) {
    StopVoices(source.instanceId(), true);
}

void AudioSystem::StopVoices(uint64_t sourceId, bool oneShotsToo) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.sourceId != sourceId || (v.oneShot && !oneShotsToo)) return false;
        if (mixer_) mixer_->Stop(v.playback);
        return true;
    });
}

bool AudioSystem::Sounding(const Voice& voice) const {
    return mixer_ ? mixer_->IsSounding(voice.playback) : UnscaledNow() < voice.endTime;
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.sourceId == source.instanceId() && Sounding(v); });
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    if (mixer_) mixer_->SetPaused(paused);
}

void AudioSystem::OnFrameStart() {
    std::erase_if(voices_, [&](Voice& v) {
        AudioSource* source = v.source.get();
        if (!source || !Sounding(v)) {
            // Stop checks that the channel still plays this voice's chunk, so a channel since
            // reused for another chunk is left alone.
            if (mixer_) mixer_->Stop(v.playback);
            return true;
        }
        float volume = SourceVolume(*source, v.volumeScale);
        // Volume 0.8 with scale 0.5 applies 0.4; the mixer is called again only when that product
        // or the mute state changes.
        if (volume != v.appliedVolume) {
            v.appliedVolume = volume;
            if (mixer_) mixer_->SetVolume(v.playback, volume);
        }
        return false;
    });
}

}  // namespace eng
