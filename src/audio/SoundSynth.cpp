/*
 * Builds clips from code: a table pairs each recipe name with a function that renders samples and
 * the rate they are rendered at. Make finds the name, runs the function and wraps the result in a
 * clip. Effect functions layer tones, chimes, sweeps and filtered noise at chosen offsets, while
 * the music functions hand chord lists to PadLoop, which writes into a buffer of fixed length.
 * Both kinds end in Finish, which sets the peak level, so gains inside a recipe only balance its
 * layers.
 */
#include "audio/SoundSynth.h"

#include <array>

#include "engine/audio/Synth.h"

namespace sv {
namespace {
namespace synth = eng::synth;
using Samples = std::vector<float>;

constexpr int kRate = synth::kRate;
constexpr int kMusicRate = 22050;  // pads and soft chimes need no more, and it halves the work

// Notes (Hz).
constexpr float A2 = 110.00f, Bb2 = 116.54f, F2 = 87.31f, G2 = 98.00f;
constexpr float C3 = 130.81f, D3 = 146.83f, E3 = 164.81f, F3 = 174.61f, G3 = 196.00f, A3 = 220.00f,
                B3 = 246.94f;
constexpr float C4 = 261.63f, D4 = 293.66f, E4 = 329.63f, A4 = 440.00f, B4 = 493.88f;
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.25f, F5 = 698.46f, G5 = 783.99f, A5 = 880.00f,
                B5 = 987.77f;
constexpr float C6 = 1046.50f, D6 = 1174.66f, E6 = 1318.51f, G6 = 1567.98f;

// Turns a time into a sample position. The rate must be that of the buffer being written: 3
// seconds is 66150 samples at kMusicRate, and another rate would put the sound at the wrong
// moment.
size_t At(float seconds, int rate = kRate) {
    return synth::SampleCount(seconds, rate);
}

// Called after the last mix, since overlapping layers add up and the peak is known only then. The
// peak passed in therefore sets how loud recipes are relative to each other.
Samples Finish(Samples s, float peak) {
    synth::Normalize(s, peak);
    return s;
}

/// Chimes one after another, `gap` seconds apart, each `noteLength` long.
Samples Arpeggio(std::initializer_list<float> notes, float gap, float noteLength) {
    // Starts empty and relies on Mix to lengthen it as notes are added. With four notes, a gap of
    // 0.08 and a length of 0.25, they start at 0, 0.08, 0.16 and 0.24, and the last ends at 0.49
    // seconds.
    Samples out;
    float t = 0;
    for (float f : notes) {
        synth::Mix(out, synth::Chime(f, noteLength), At(t));
        t += gap;
    }
    return out;
}

/// Filtered noise: a puff (soft) or a crack (bright).
Samples Puff(float seconds, float decay, float cutoff) {
    Samples s = synth::Noise(seconds, decay);
    // The second pass steepens the cut above the cutoff, leaving less hiss than one pass would.
    synth::LowPass(s, cutoff);
    synth::LowPass(s, cutoff);
    return s;
}

// Effects: short, soft and bright; the sound manager varies their pitch slightly at every play.
Samples Blip(float f) {
    Samples s = synth::Tone(f, 0.09f, 0.002f, 0.025f);
    // An octave above at a quarter of the level, and shorter, so it colours the onset and leaves
    // the base note to ring.
    synth::Mix(s, synth::Tone(f * 2, 0.05f, 0.002f, 0.012f), 0, 0.25f);
    return Finish(std::move(s), 0.45f);
}
Samples BlockDestroy() {
    Samples s = synth::Chime(E5, 0.3f);
    // B5 lies a fifth above E5; entering 0.02 seconds late at half level, it reads as a sparkle on
    // the first chime.
    synth::Mix(s, synth::Chime(B5, 0.25f), At(0.02f), 0.5f);
    synth::Mix(s, Puff(0.08f, 0.02f, 3000), 0, 0.5f);
    return Finish(std::move(s), 0.65f);
}
Samples BallBounce() {
    return Finish(synth::Tone(A4, 0.06f, 0.002f, 0.015f), 0.35f);
}
Samples StartLevel() {
    return Finish(Arpeggio({C5, E5, G5}, 0.09f, 0.3f), 0.6f);
}
Samples CompleteLevel() {
    return Finish(Arpeggio({C5, E5, G5, C6}, 0.08f, 0.25f), 0.65f);
}
Samples StarShoot() {
    Samples s = synth::Sweep(500, 1000, 0.14f, 0.06f);
    synth::Mix(s, Puff(0.12f, 0.04f, 1500), 0, 0.6f);
    return Finish(std::move(s), 0.45f);
}
Samples StarFree() {
    Samples s = synth::Chime(E6, 0.4f);
    // The note table stops at G6, so B6 is written as twice B5, about 1975.5 Hz.
    synth::Mix(s, synth::Chime(B5 * 2, 0.3f), At(0.03f), 0.4f);
    return Finish(std::move(s), 0.55f);
}
Samples BallBuff() {
    Samples s = synth::Sweep(E5, E6, 0.12f, 0.08f);
    // Enters at 0.1 seconds, before the 0.12 second sweep has ended on the same E6, so the rise
    // runs into the chime without a gap.
    synth::Mix(s, synth::Chime(E6, 0.2f), At(0.1f), 0.8f);
    return Finish(std::move(s), 0.5f);
}
Samples PressButton() {
    Samples s = synth::Tone(1200, 0.05f, 0.001f, 0.012f);
    synth::Mix(s, synth::Tone(2400, 0.03f, 0.001f, 0.006f), 0, 0.2f);
    return Finish(std::move(s), 0.4f);
}
Samples PressButtonPlay() {
    Samples s = synth::Chime(G5, 0.2f);
    // Ends at 0.32 seconds, beyond the first chime's 0.2, so this mix also lengthens the buffer.
    synth::Mix(s, synth::Chime(D6, 0.25f), At(0.07f));
    return Finish(std::move(s), 0.6f);
}
Samples ObstacleHit() {
    Samples s = synth::Chime(G3 * 2, 0.22f);
    synth::Mix(s, Puff(0.05f, 0.015f, 2500), 0, 0.4f);
    return Finish(std::move(s), 0.5f);
}
Samples AddBalls() {
    Samples s;
    synth::Mix(s, synth::Tone(G5, 0.08f, 0.002f, 0.03f), 0);
    // Each tone starts 0.07 seconds after the one before, which lasts 0.08, so neighbours overlap
    // by 0.01 seconds and the run has no holes.
    synth::Mix(s, synth::Tone(B5, 0.08f, 0.002f, 0.03f), At(0.07f));
    synth::Mix(s, synth::Tone(D6, 0.1f, 0.002f, 0.04f), At(0.14f));
    return Finish(std::move(s), 0.5f);
}
Samples DestroyRow() {
    Samples s = synth::Sweep(1200, 300, 0.35f, 0.15f);
    synth::Mix(s, Puff(0.3f, 0.1f, 2000), 0, 0.5f);
    return Finish(std::move(s), 0.6f);
}
Samples BuffBall() {
    Samples s = synth::Sweep(400, 1200, 0.3f, 0.2f);
    // Uses the sweep's final 1200 Hz; changing one of the two frequencies alone would make the
    // landing note clash with the rise.
    synth::Mix(s, synth::Chime(1200, 0.2f), At(0.2f), 0.8f);
    return Finish(std::move(s), 0.55f);
}
Samples DestroyObstacles() {
    Samples s = Puff(0.35f, 0.1f, 1500);
    synth::Mix(s, synth::Chime(C4, 0.4f), 0, 0.8f);
    synth::Mix(s, synth::Sweep(600, 200, 0.3f, 0.1f), 0, 0.4f);
    return Finish(std::move(s), 0.6f);
}
Samples StarGainLevel() {
    Samples s = synth::Chime(C6, 0.35f);
    synth::Mix(s, synth::Chime(G6, 0.3f), At(0.01f), 0.5f);
    return Finish(std::move(s), 0.6f);
}
Samples UnlockTierReward() {
    return Finish(Arpeggio({G5, C6, E6, G6}, 0.07f, 0.28f), 0.65f);
}
Samples DestroyObstacle() {
    Samples s = Puff(0.3f, 0.08f, 1200);
    synth::Mix(s, synth::Sweep(180, 60, 0.3f, 0.1f), 0, 0.9f);
    return Finish(std::move(s), 0.6f);
}
Samples RocketBomb() {
    Samples s = Puff(0.45f, 0.15f, 900);
    // A gain above 1 puts the falling rumble in front of the noise. It cannot overload the result,
    // because Finish rescales the sum to 0.75.
    synth::Mix(s, synth::Sweep(140, 40, 0.45f, 0.18f), 0, 1.2f);
    return Finish(std::move(s), 0.75f);
}

// Music: slow pad chords with a few soft chimes on top. Every sound that runs past the end wraps
// round to the start, so the loop has no seam.
struct Chord {
    std::vector<float> notes;
    float chime;  // a soft chime in the middle of the chord (0: none)
};

Samples PadLoop(const std::vector<Chord>& chords, float chordSeconds) {
    // The length is fixed here and must stay the exact loop length: four chords of 3 seconds give
    // 12 seconds, or 264600 samples. MixWrapped folds longer sounds back instead of extending the
    // buffer.
    Samples out(At(chordSeconds * static_cast<float>(chords.size()), kMusicRate));
    for (size_t i = 0; i < chords.size(); ++i) {
        // Pads outlast their slot by 1.8 seconds. In the menu loop the last chord starts at 9 and
        // ends at 13.8, so its final 1.8 seconds sound under the first chord.
        const float start = chordSeconds * static_cast<float>(i);
        // Each chord swells in and fades out over the next one's entry, so they flow together.
        synth::MixWrapped(out, synth::Pad(chords[i].notes, chordSeconds + 1.8f, 1.2f, 2.2f, kMusicRate),
                          At(start, kMusicRate), 0.25f);
        if (chords[i].chime > 0) {
            synth::MixWrapped(out, synth::Chime(chords[i].chime, 2.0f, kMusicRate),
                              At(start + chordSeconds * 0.5f, kMusicRate), 0.2f);
            // A quieter answer a fifth higher (1.5 times the frequency), three quarters through
            // the chord: 2.25 seconds into a 3 second one.
            synth::MixWrapped(out, synth::Chime(chords[i].chime * 1.5f, 1.6f, kMusicRate),
                              At(start + chordSeconds * 0.75f, kMusicRate), 0.1f);
        }
    }
    return Finish(std::move(out), 0.6f);
}

Samples MusicMenu() {
    return PadLoop(
        {{{C3, G3, B3, E4}, E5}, {{A2, E3, G3, C4}, C5}, {{F2, C3, E3, A3}, A4}, {{G2, D3, A3, B3}, B4}},
        3.0f);
}
Samples MusicGameplay() {
    return PadLoop(
        {{{D3, A3, C4, E4}, D5}, {{Bb2, F3, A3, D4}, F5}, {{F2, C3, E3, A3}, A5 / 2}, {{C3, G3, D4, E4}, C5}},
        4.0f);
}

struct Recipe {
    std::string_view name;
    Samples (*make)();
    // Must equal the rate the function renders at; a mismatch would change both the pitch and the
    // length of the clip.
    int rate;
};
// The size must match the number of rows: a larger one would leave blank entries whose null
// function Make could call.
const std::array<Recipe, 23> kRecipes = {{
    {"block_hit_1", [] { return Blip(G5); }, kRate},
    {"block_hit_2", [] { return Blip(A5); }, kRate},
    {"block_hit_3", [] { return Blip(C6); }, kRate},
    {"block_destroy", BlockDestroy, kRate},
    {"ball_bounce", BallBounce, kRate},
    {"start_level", StartLevel, kRate},
    {"complete_level", CompleteLevel, kRate},
    {"star_shoot", StarShoot, kRate},
    {"star_free", StarFree, kRate},
    {"ball_buff", BallBuff, kRate},
    {"press_button", PressButton, kRate},
    {"press_button_play", PressButtonPlay, kRate},
    {"obstacle_hit", ObstacleHit, kRate},
    {"pu_add_balls", AddBalls, kRate},
    {"pu_destroy_row", DestroyRow, kRate},
    {"pu_buff_ball", BuffBall, kRate},
    {"pu_destroy_obstacles", DestroyObstacles, kRate},
    {"star_gain_level", StarGainLevel, kRate},
    {"unlock_tier_reward", UnlockTierReward, kRate},
    {"destroy_obstacle", DestroyObstacle, kRate},
    {"rocket_bomb", RocketBomb, kRate},
    {"music_menu", MusicMenu, kMusicRate},
    {"music_gameplay", MusicGameplay, kMusicRate},
}};
}  // namespace

// Renders anew on every call, so a caller that needs a sound repeatedly should keep the clip.
std::shared_ptr<eng::AudioClip> SoundSynth::Make(std::string_view recipe) {
    for (const Recipe& r : kRecipes)
        if (r.name == recipe)
            return eng::AudioClip::FromSamples("synth/" + std::string(r.name), r.make(), r.rate);
    return nullptr;
}

std::vector<std::string> SoundSynth::Recipes() {
    std::vector<std::string> names;
    for (const Recipe& r : kRecipes) names.emplace_back(r.name);
    return names;
}

}  // namespace sv
