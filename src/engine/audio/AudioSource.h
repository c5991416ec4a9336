#pragma once
// A speaker on a game object. A music source streams one clip at a time (a new music clip replaces
// the one playing anywhere); an effects source mixes many clips at once. Disabling or destroying
// the source silences it.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
  public:
    AudioClipRef clip;
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< playback speed factor (1 = as made); applied when a sound starts
    bool loop = false;
    bool mute = false;  ///< keeps playing silently
    /// A music source streams one clip at a time; an effects source mixes many.
    bool isMusic = false;
    /// Plays `clip` from its beginning (stopping what Play started before).
    void Play();
    /// Stops everything this source plays, one-shots included.
    void Stop();
    /// Plays `oneShot` once over whatever the source is playing, at `volume` times `volumeScale`.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
    /// Whether something this source started is still sounding.
    bool isPlaying() const;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace eng
