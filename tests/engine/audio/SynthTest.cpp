/*
 * Judges generated sounds by measuring their samples, with no audio device involved. Tones,
 * sweeps, chimes, noise and pads are checked through frequency, peak and end samples, while the
 * mixing helpers are compared with small buffers worked out by hand.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
namespace synth = eng::synth;

/// Upward zero crossings per second: the frequency of a clean tone.
float MeasuredFrequency(const std::vector<float>& s, size_t from, size_t to, int rate) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    // For 440 Hz over 0.5 s about 220 crossings are found, and 220 / 0.5 gives 440. One crossing
    // more or less shifts that by 2 Hz, but by 10 Hz over a 0.1 s window, hence the wider
    // tolerances for the sweep. The range must not be empty.
    return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(to - from);
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

TEST(Synth, TonesAndSweepsHaveTheirFrequencyAndEndSilently) {
    auto tone = synth::Tone(440, 0.5f, 0.01f, 0);
    ASSERT_EQ(tone.size(), synth::SampleCount(0.5f));
    EXPECT_NEAR(MeasuredFrequency(tone, 0, tone.size(), synth::kRate), 440, 5);
    EXPECT_NEAR(Peak(tone), 1.0f, 0.01f);
    EXPECT_NEAR(tone.back(), 0.0f, 1e-3f) << "a sound that stops mid-wave clicks";

    auto sweep = synth::Sweep(200, 800, 1.0f, 0);
    const size_t tenth = sweep.size() / 10;
    // A straight rise from 200 to 800 averages 230 over its first tenth and 770 over its last.
    EXPECT_NEAR(MeasuredFrequency(sweep, 0, tenth, synth::kRate), 230, 25);
    EXPECT_NEAR(MeasuredFrequency(sweep, sweep.size() - tenth, sweep.size(), synth::kRate), 750, 50);

    auto chime = synth::Chime(880, 0.3f);
    EXPECT_GT(Peak(chime), 0.3f);
    EXPECT_LE(Peak(chime), 1.0f);
    EXPECT_NEAR(chime.back(), 0.0f, 1e-3f);
}

TEST(Synth, NoiseIsTheSameOnEveryRun) {
    auto a = synth::Noise(0.1f, 0.05f);
    auto b = synth::Noise(0.1f, 0.05f);
    EXPECT_EQ(a, b);
    EXPECT_GT(Peak(a), 0.1f);
}

TEST(Synth, MixGrowsAndWrappedMixLoopsRound) {
    std::vector<float> into(4, 0.0f);
    // Three samples from index 3 need six places, so the buffer of four grows.
    synth::Mix(into, {1, 1, 1}, 3, 0.5f);
    EXPECT_EQ(into, (std::vector<float>{0, 0, 0, 0.5f, 0.5f, 0.5f}));

    std::vector<float> loop(4, 0.0f);
    // From index 2, the values 1 and 2 fill places 2 and 3, and 3 wraps to place 0.
    synth::MixWrapped(loop, {1, 2, 3}, 2);
    EXPECT_EQ(loop, (std::vector<float>{3, 0, 1, 2}));

    std::vector<float> quiet{0.1f, -0.2f};
    // The peak is 0.2 in size, so everything is scaled by 2.5 and keeps its sign.
    synth::Normalize(quiet, 0.5f);
    EXPECT_FLOAT_EQ(quiet[1], -0.5f);
}

TEST(Synth, PadSwellsInAndOut) {
    auto pad = synth::Pad({220, 330}, 2.0f, 0.5f, 0.5f, 22050);
    ASSERT_EQ(pad.size(), synth::SampleCount(2.0f, 22050));
    EXPECT_NEAR(pad.front(), 0.0f, 1e-3f);
    EXPECT_NEAR(pad.back(), 0.0f, 1e-3f);
    std::vector<float> middle(pad.begin() + 20000, pad.begin() + 24000);
    EXPECT_GT(Peak(middle), 0.5f);
}

}  // namespace
