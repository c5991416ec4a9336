#pragma once
// Plays the game's music and sound effects by symbolic name. Each SoundType and MusicType maps to
// one or more clips in the sound configuration asset, one picked at random per request. A repeat of
// the same effect within sfxSameDelay seconds is dropped, so that a burst of identical events (many
// balls hitting blocks in one frame) makes one sound. The effects and music switches are asked of
// the settings panel at every request; without one they are read from the preferences it keeps
// ("SFX_PREF", "MUSIC_PREF": above 0 is on, a missing key is on), so a scene without the panel
// still honours the player's choice.
#include <optional>
#include <string>
#include <vector>

#include "audio/MusicConfigSO.h"
#include "audio/MusicType.h"
#include "audio/Setting.h"
#include "audio/SfxConfigSO.h"
#include "audio/SoundType.h"
#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"

namespace sv {

class SoundManager : public Singleton<SoundManager> {
  public:
    static constexpr const char* SFX_PREF = Setting::SFX_PREF;
    static constexpr const char* MUSIC_PREF = Setting::MUSIC_PREF;

    bool logEnable = false;  ///< writes the diagnostic lines
    /// Plays the music; made as the child "Music" at creation when the scene gives none.
    eng::Ref<eng::AudioSource> music;
    /// Plays the effects, several at once; made as the child "Sfx" when the scene gives none.
    eng::Ref<eng::AudioSource> sfx;
    SfxConfigSO sfxConfig;      ///< effect table (read from configPath at creation)
    MusicConfigSO musicConfig;  ///< music table (read from configPath at creation)
    float sfxSameDelay = 0.1f;  ///< seconds of game time in which a repeated effect of one type is dropped
    float sfxPitchVariation = 0.04f;                ///< each effect plays at a pitch drawn from 1 ± this
    MusicType currentMusic = MusicType::MAIN_MENU;  ///< the last music started
    std::vector<SoundType> sfxPlayingList;          ///< effect types played within their window
    std::string configPath = "config/sounds";       ///< the sound configuration asset

    /// Starts a track, unless it is the one already playing. With music off the clip waits on the
    /// music source for PlayStopCurrentMusic(true).
    void PlayMusic(MusicType type);
    /// Starts the music source's clip from its beginning, or stops it (the music switch).
    void PlayStopCurrentMusic(bool toPlay);
    /// Plays one effect over whatever is playing, unless effects are off or it played within the window.
    void PlaySfx(SoundType tipo);
    /// Keeps `type` in sfxPlayingList for sfxSameDelay seconds of game time.
    eng::Routine ClearDelaySfx(SoundType type);

    static bool IsSfxOn();
    static bool IsMusicOn();

  protected:
    void OnAwake() override;

  private:
    eng::AudioSource* MakeSource(const std::string& childName, bool isMusic);
    std::optional<MusicType> loadedMusic_;  // the type of the clip on the music source
};

}  // namespace sv
