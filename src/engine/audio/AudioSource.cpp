/*
 * Passes a source's requests to the current audio system, which also answers whether the source is
 * playing. Starting a sound needs an active, enabled source and can warn when there is no system;
 * stopping and silencing pass over a missing system quietly. Disabling or destroying the source
 * silences it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
AudioSystem* SystemFor(const AudioSource& source) {
    AudioSystem* system = AudioSystem::Get();
    if (!system) {
        // Shared by all sources, so only the first one to find no system is named.
        static bool warned = false;  // one line per run is enough to show the set-up fault
        if (!warned)
            LogWarning("audio: no audio system in this world; sound from " + source.name() + " ignored");
        warned = true;
    }
    return system;
}
}  // namespace

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        LogWarning("audio: cannot play the disabled audio source " + name());
        return;
    }
    if (AudioSystem* system = SystemFor(*this)) system->Play(*this);
}

void AudioSource::Stop() {
    if (AudioSystem* system = AudioSystem::Get()) system->Stop(*this);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        LogWarning("audio: cannot play the disabled audio source " + name());
        return;
    }
    if (AudioSystem* system = SystemFor(*this)) system->PlayOneShot(*this, oneShot, volumeScale);
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = AudioSystem::Get();
    // Without a system the answer is simply false, with no warning.
    return system && system->IsPlaying(*this);
}

void AudioSource::OnDisable() {
    if (AudioSystem* system = AudioSystem::Get()) system->Silence(*this);
}

void AudioSource::OnDestroy() {
    if (AudioSystem* system = AudioSystem::Get()) system->Silence(*this);
}

}  // namespace eng
