/*
 * Draws a clip for the requested type and plays it on one of two audio sources. OnAwake loads the
 * tables and makes the missing sources that later requests rely on. A music request leaves its
 * clip and type in place even when music is off, which lets PlayStopCurrentMusic start it later.
 * An effect request must pass the switch and the repeat window before a clip is drawn, and
 * ClearDelaySfx keeps that window in sfxPlayingList.
 */
#include "audio/SoundManager.h"

#include <algorithm>

#include "audio/SoundConfigSO.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Preferences.h"

namespace sv {
namespace {
bool SwitchOn(const char* key) {
    return !eng::PlayerPrefs::HasKey(key) || eng::PlayerPrefs::GetFloat(key, 1) > 0;
}
}  // namespace

bool SoundManager::IsSfxOn() {
    const Setting* setting = Setting::Instance();
    return setting ? setting->IsSfxOn() : SwitchOn(SFX_PREF);
}
bool SoundManager::IsMusicOn() {
    const Setting* setting = Setting::Instance();
    return setting ? setting->IsMusicOn() : SwitchOn(MUSIC_PREF);
}

eng::AudioSource* SoundManager::MakeSource(const std::string& childName, bool isMusic) {
    eng::GameObject* child = gameObject()->world()->CreateGameObject(childName, gameObject());
    auto* source = child->AddComponent<eng::AudioSource>();
    source->isMusic = isMusic;
    return source;
}

void SoundManager::OnAwake() {
    SoundConfigSO config = SoundConfigSO::Load(configPath);
    sfxConfig = std::move(config.sfxConfig);
    musicConfig = std::move(config.musicConfig);
    sfxSameDelay = config.sfxSameDelay;
    sfxPitchVariation = config.sfxPitchVariation;
    // A source supplied by the scene keeps its own volume and loop setting; the configured values
    // go only to sources made here.
    if (!music) {
        eng::AudioSource* source = MakeSource("Music", true);
        source->loop = config.musicLoop;
        source->volume = config.musicVolume;
        music = source;
    }
    if (!sfx) {
        eng::AudioSource* source = MakeSource("Sfx", false);
        source->volume = config.sfxVolume;
        sfx = source;
    }
}

void SoundManager::PlayMusic(MusicType type) {
    // currentMusic holds MAIN_MENU before anything has played and keeps its value after a stop, so
    // the type alone does not prove that the track is running.
    if (type == currentMusic && music && music->isPlaying()) return;
    eng::AudioClipRef clip = musicConfig.GetClipMusic(type);
    if (!clip) {
        eng::LogWarning(eng::Format("Music no encontrado de tipo [{0}]", ToString(type)));
        return;
    }
    if (logEnable) eng::Log(eng::Format("Play clip: [{0}]", ToString(type)));
    if (!music) return;
    // A new clip on the source ends the one it was playing, even while music is off.
    if (music->clip != clip && music->isPlaying()) music->Stop();
    music->clip = clip;
    // Follows the clip, while currentMusic changes only when playback starts. With music off the
    // two can differ until PlayStopCurrentMusic(true) brings them together.
    loadedMusic_ = type;
    if (IsMusicOn()) {
        music->Play();
        currentMusic = type;
    }
}

void SoundManager::PlayStopCurrentMusic(bool toPlay) {
    if (!music) return;
    if (!toPlay) {
        music->Stop();
        return;
    }
    if (!music->clip) return;
    music->Play();
    // The waiting track has now really started.
    if (loadedMusic_) currentMusic = *loadedMusic_;
}

void SoundManager::PlaySfx(SoundType tipo) {
    if (tipo == SoundType::NINGUNO || !IsSfxOn()) return;
    // A dropped request returns before ClearDelaySfx and so does not lengthen the window. With a
    // delay of 0.1, a request at 0 s plays, one at 0.05 s is dropped, and one at 0.2 s plays
    // again.
    if (std::find(sfxPlayingList.begin(), sfxPlayingList.end(), tipo) != sfxPlayingList.end()) {
        if (logEnable)
            eng::LogWarning(
                eng::Format("Sfx se anula porque ya se esta ejecutando el mismo tipo dentro del delay [{0}]",
                            ToString(tipo)));
        return;
    }
    eng::AudioClipRef clip = sfxConfig.GetClipSfx(tipo);
    if (!clip) {
        if (logEnable) eng::LogWarning(eng::Format("Sfx no encontrado de tipo [{0}]", ToString(tipo)));
        return;
    }
    if (logEnable) eng::Log(eng::Format("Play clip: [{0}]", ToString(tipo)));
    if (!sfx) return;
    // A variation of 0.04 gives a pitch between 0.96 and 1.04; at 0 the source keeps the pitch it
    // has.
    if (sfxPitchVariation > 0)
        sfx->pitch = 1 + eng::Random::Effects().Range(-sfxPitchVariation, sfxPitchVariation);
    sfx->PlayOneShot(clip);
    StartCoroutine(ClearDelaySfx(tipo));
}

eng::Routine SoundManager::ClearDelaySfx(SoundType type) {
    sfxPlayingList.push_back(type);
    co_await eng::WaitForSeconds{sfxSameDelay};
    // The list is public and may have changed during the wait, so the entry is looked up again.
    // One entry is removed per call: a type added twice stays blocked until the second wait ends.
    if (auto it = std::find(sfxPlayingList.begin(), sfxPlayingList.end(), type); it != sfxPlayingList.end())
        sfxPlayingList.erase(it);
}

}  // namespace sv
