#pragma once
// Building blocks for synthesized sounds: tones, bells, glides and noise, mono samples in -1..1.
// Everything here is deterministic (noise comes from a fixed seed), so a sound made from the same
// recipe is the same on every run and never draws from the game's random source.
#include <cstddef>
#include <vector>

namespace eng::synth {

inline constexpr int kRate = 44100;

/// Sine tone: rises linearly over `attack` seconds, then falls exponentially with time constant
/// `decay` seconds (0: no fall); the last few milliseconds fade to silence so it never clicks.
std::vector<float> Tone(float frequency, float seconds, float attack, float decay, int rate = kRate);
/// Bell-like chime: the fundamental plus inharmonic partials that die away faster.
std::vector<float> Chime(float frequency, float seconds, int rate = kRate);
/// Sine gliding exponentially from `from` to `to` Hz, with the envelope of Tone (3 ms attack).
std::vector<float> Sweep(float from, float to, float seconds, float decay, int rate = kRate);
/// Soft pad: each frequency as two slightly detuned sines with a quiet octave above, under a swell
/// that rises over `attack` and falls over `release` seconds (raised cosine); `seconds` in all.
std::vector<float> Pad(const std::vector<float>& frequencies, float seconds, float attack, float release,
                       int rate = kRate);
/// White noise falling exponentially with time constant `decay` seconds.
std::vector<float> Noise(float seconds, float decay, int rate = kRate);

/// One-pole low-pass filter in place (softens noise and bright tones).
void LowPass(std::vector<float>& samples, float cutoff, int rate = kRate);
/// Adds `add` times `gain` into `into` from sample `offset` on, growing `into` when needed.
void Mix(std::vector<float>& into, const std::vector<float>& add, size_t offset, float gain = 1);
/// Like Mix, but what runs past the end of `into` wraps round to its start (seamless loops).
void MixWrapped(std::vector<float>& into, const std::vector<float>& add, size_t offset, float gain = 1);
/// Scales the samples so that the loudest one has magnitude `peak` (silence stays silent).
void Normalize(std::vector<float>& samples, float peak);
/// Number of samples in `seconds` at `rate`.
size_t SampleCount(float seconds, int rate = kRate);

}  // namespace eng::synth
