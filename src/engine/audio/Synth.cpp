#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace eng::synth {
namespace {
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kEndFade = 0.004f;  // seconds of fade at the end of every sound, against clicks

/// Attack, exponential fall and end fade at sample i of n.
float Envelope(size_t i, size_t n, float attack, float decay, int rate) {
    float t = static_cast<float>(i) / static_cast<float>(rate);
    float left = static_cast<float>(n - i) / static_cast<float>(rate);
    float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    float d = decay > 0 ? std::exp(-std::max(0.0f, t - attack) / decay) : 1.0f;
    float e = std::min(1.0f, left / kEndFade);
    return a * d * e;
}
}  // namespace

size_t SampleCount(float seconds, int rate) {
    return seconds > 0 && rate > 0 ? static_cast<size_t>(std::lround(seconds * static_cast<float>(rate))) : 0;
}

std::vector<float> Tone(float frequency, float seconds, float attack, float decay, int rate) {
    size_t n = SampleCount(seconds, rate);
    std::vector<float> out(n);
    double phase = 0;
    const double step = static_cast<double>(frequency) / rate;
    for (size_t i = 0; i < n; ++i) {
        out[i] = std::sin(static_cast<float>(phase) * kTwoPi) * Envelope(i, n, attack, decay, rate);
        phase += step;
        phase -= std::floor(phase);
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
    double phase = 0;
    const float ratio = from > 0 && to > 0 ? to / from : 1.0f;
    for (size_t i = 0; i < n; ++i) {
        float progress = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        float frequency = from * std::pow(ratio, progress);
        out[i] = std::sin(static_cast<float>(phase) * kTwoPi) * Envelope(i, n, 0.003f, decay, rate);
        phase += static_cast<double>(frequency) / rate;
        phase -= std::floor(phase);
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
            const float w = kTwoPi * f * v.ratio / static_cast<float>(rate);
            if (w >= kPi) continue;  // above what the rate can hold
            // A rotating phasor: far cheaper than a sine per sample; renormalised against drift.
            const float c = std::cos(w), s = std::sin(w);
            float re = 1, im = 0;
            for (size_t i = 0; i < n; ++i) {
                const float r = re * c - im * s;
                im = re * s + im * c;
                re = r;
                out[i] += im * v.gain;
                if ((i & 1023) == 1023) {
                    const float len = std::sqrt(re * re + im * im);
                    re /= len;
                    im /= len;
                }
            }
        }
    }
    const float total = static_cast<float>(n) / static_cast<float>(rate);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float e = 1;
        if (attack > 0 && t < attack) e = 0.5f - 0.5f * std::cos(kPi * t / attack);
        if (release > 0 && total - t < release) e = std::min(e, 0.5f - 0.5f * std::cos(kPi * (total - t) / release));
        out[i] *= e;
    }
    return out;
}

std::vector<float> Noise(float seconds, float decay, int rate) {
    size_t n = SampleCount(seconds, rate);
    std::vector<float> out(n);
    uint32_t state = 0x9E3779B9u;  // fixed seed: the same noise on every run
    for (size_t i = 0; i < n; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        out[i] = white * Envelope(i, n, 0.001f, decay, rate);
    }
    return out;
}

void LowPass(std::vector<float>& samples, float cutoff, int rate) {
    if (cutoff <= 0 || rate <= 0) return;
    const float k = 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate));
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
    for (size_t i = 0; i < add.size(); ++i) into[(offset + i) % n] += add[i] * gain;
}

void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

}  // namespace eng::synth
