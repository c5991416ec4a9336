#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace eng::synth {
namespace {
constexpr float kEndFade = 0.004f;  // seconds of fade at the end of every sound, against clicks
constexpr size_t kTableSize = 4096;

// A sine table read with linear interpolation: far cheaper than std::sin per sample (the menu music
// is made in the frame the menu first shows), and accurate to well below what can be heard.
const std::array<float, kTableSize + 1>& SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (size_t i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(
                std::sin(2.0 * 3.14159265358979323846 * static_cast<double>(i) / kTableSize));
        return t;
    }();
    return table;
}

// Phases are 32-bit fixed point (a full turn is 2^32), so they wrap by themselves.
constexpr int kFractionBits = 32 - 12;  // the top 12 bits pick the table entry
static_assert(kTableSize == 1u << 12);

/// sin(2 pi phase / 2^32).
float SineAt(uint32_t phase) {
    const auto& table = SineTable();
    const uint32_t i = phase >> kFractionBits;
    const float f = static_cast<float>(phase & ((1u << kFractionBits) - 1)) * (1.0f / (1u << kFractionBits));
    return table[i] + (table[i + 1] - table[i]) * f;
}

/// The phase step of `frequency` at `rate` (below half the rate).
uint32_t PhaseStep(double frequency, int rate) {
    return static_cast<uint32_t>(std::clamp(frequency / rate, 0.0, 0.5) * 4294967296.0);
}

/// Linear attack, exponential fall after it and a short fade at the end, sample by sample.
class Envelope {
  public:
    Envelope(size_t n, float attack, float decay, int rate)
        : n_(n),
          attack_(SampleCount(attack, rate)),
          fade_(std::max<size_t>(1, SampleCount(kEndFade, rate))),
          fall_(decay > 0 ? std::exp(-1.0f / (decay * static_cast<float>(rate))) : 1.0f) {}
    float Next() {
        float a = i_ < attack_ ? static_cast<float>(i_) / static_cast<float>(attack_) : 1.0f;
        if (i_ > attack_) level_ *= fall_;
        float e = std::min(1.0f, static_cast<float>(n_ - i_) / static_cast<float>(fade_));
        ++i_;
        return a * level_ * e;
    }

  private:
    size_t n_, attack_, fade_;
    float fall_;
    float level_ = 1;
    size_t i_ = 0;
};

/// 0 at x = 0 rising smoothly to 1 at x = 1 (raised cosine).
float Swell(float x) {
    const float s =
        SineAt(static_cast<uint32_t>(std::clamp(x, 0.0f, 1.0f) * 1073741823.0f));  // a quarter turn
    return s * s;
}
}  // namespace

size_t SampleCount(float seconds, int rate) {
    return seconds > 0 && rate > 0 ? static_cast<size_t>(std::lround(seconds * static_cast<float>(rate))) : 0;
}

std::vector<float> Tone(float frequency, float seconds, float attack, float decay, int rate) {
    size_t n = SampleCount(seconds, rate);
    std::vector<float> out(n);
    Envelope env(n, attack, decay, rate);
    const uint32_t step = PhaseStep(frequency, rate);
    uint32_t phase = 0;
    for (size_t i = 0; i < n; ++i) {
        out[i] = SineAt(phase) * env.Next();
        phase += step;
    }
    return out;
}

std::vector<float> Chime(float frequency, float seconds, int rate) {
    // Partials of a small bell: ratio, level and how fast each dies away (fraction of the length).
    struct Partial {
        float ratio, gain, decay;
    };
    static constexpr Partial kPartials[] = {{1.0f, 1.0f, 0.45f}, {2.76f, 0.35f, 0.2f}, {5.4f, 0.15f, 0.1f}};
    std::vector<float> out(SampleCount(seconds, rate));
    for (const Partial& p : kPartials) {
        if (frequency * p.ratio * 2 >= static_cast<float>(rate)) continue;  // above what the rate can hold
        Mix(out, Tone(frequency * p.ratio, seconds, 0.003f, seconds * p.decay, rate), 0, p.gain / 1.5f);
    }
    return out;
}

std::vector<float> Sweep(float from, float to, float seconds, float decay, int rate) {
    size_t n = SampleCount(seconds, rate);
    std::vector<float> out(n);
    Envelope env(n, 0.003f, decay, rate);
    // The frequency glides exponentially: each sample's phase step is the last one times `glide`.
    const double ratio = from > 0 && to > 0 ? static_cast<double>(to) / from : 1.0;
    const double glide = n > 1 ? std::pow(ratio, 1.0 / static_cast<double>(n - 1)) : 1.0;
    double frequency = from;
    uint32_t phase = 0;
    for (size_t i = 0; i < n; ++i) {
        out[i] = SineAt(phase) * env.Next();
        phase += PhaseStep(frequency, rate);
        frequency *= glide;
    }
    return out;
}

std::vector<float> Pad(const std::vector<float>& frequencies, float seconds, float attack, float release,
                       int rate) {
    // Oscillator ratio to the note and level: the beating of the detuned pair keeps the pad moving.
    struct Voice {
        float ratio, gain;
    };
    static constexpr Voice kVoices[] = {{0.997f, 0.5f}, {1.003f, 0.5f}, {2.0f, 0.12f}};
    const size_t n = SampleCount(seconds, rate);
    std::vector<float> out(n);
    for (float f : frequencies) {
        for (const Voice& v : kVoices) {
            if (f * v.ratio * 2 >= static_cast<float>(rate)) continue;  // above what the rate can hold
            const uint32_t step = PhaseStep(f * v.ratio, rate);
            uint32_t phase = 0;
            for (size_t i = 0; i < n; ++i) {
                out[i] += SineAt(phase) * v.gain;
                phase += step;
            }
        }
    }
    const float total = static_cast<float>(n) / static_cast<float>(rate);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float e = 1;
        if (attack > 0 && t < attack) e = Swell(t / attack);
        if (release > 0 && total - t < release) e = std::min(e, Swell((total - t) / release));
        out[i] *= e;
    }
    return out;
}

std::vector<float> Noise(float seconds, float decay, int rate) {
    size_t n = SampleCount(seconds, rate);
    std::vector<float> out(n);
    Envelope env(n, 0.001f, decay, rate);
    uint32_t state = 0x9E3779B9u;  // fixed seed: the same noise on every run
    for (size_t i = 0; i < n; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        out[i] = white * env.Next();
    }
    return out;
}

void LowPass(std::vector<float>& samples, float cutoff, int rate) {
    if (cutoff <= 0 || rate <= 0) return;
    const float k = 1.0f - std::exp(-2.0f * kPi * cutoff / static_cast<float>(rate));
    float y = 0;
    for (float& s : samples) {
        y += k * (s - y);
        s = y;
    }
}

void Mix(std::vector<float>& into, const std::vector<float>& add, size_t offset, float gain) {
    if (into.size() < offset + add.size()) into.resize(offset + add.size());
    for (size_t i = 0; i < add.size(); ++i) into[offset + i] += add[i] * gain;
}

void MixWrapped(std::vector<float>& into, const std::vector<float>& add, size_t offset, float gain) {
    const size_t n = into.size();
    if (n == 0) return;
    size_t at = offset % n;
    for (float s : add) {
        into[at] += s * gain;
        if (++at == n) at = 0;
    }
}

void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

}  // namespace eng::synth
