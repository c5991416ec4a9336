#pragma once
// A sound: synthesized samples held in memory, or a WAV/OGG file under the resources folder that
// the mixer decodes (effects) or streams (music) when it is first played.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
  public:
    std::string name;
    int sampleRate = 44100;      ///< samples per second of `samples`
    std::vector<float> samples;  ///< mono, -1..1 (synthesized clips)
    std::string filePath;        ///< or a file to decode or stream (full path)
    /// Seconds of sound; 0 for a file clip (its length is known only to the mixer).
    float length() const;
    /// Engine internal: what the mixer made from this clip (chunks, music stream); it goes with the clip.
    mutable std::shared_ptr<void> backendData;

    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                  int rate = 44100);
    /// A clip under the resources folder ("audio/music_menu"); null with a warning when missing.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace eng
