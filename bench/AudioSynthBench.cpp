// What synthesizing the game's sounds costs: each clip is made on its first play, so the menu music
// lands in the first frame of the main menu and every effect in the frame it is first heard.
#include <benchmark/benchmark.h>

#include "audio/SoundSynth.h"

namespace {

void BM_SynthMusicMenu(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sv::SoundSynth::Make("music_menu"));
    state.SetLabel("synth_music_menu_ms");
}
BENCHMARK(BM_SynthMusicMenu)->Unit(benchmark::kMillisecond);

void BM_SynthEveryEffect(benchmark::State& state) {
    std::vector<std::string> effects;
    for (const std::string& r : sv::SoundSynth::Recipes())
        if (!r.starts_with("music_")) effects.push_back(r);
    for (auto _ : state)
        for (const std::string& r : effects) benchmark::DoNotOptimize(sv::SoundSynth::Make(r));
    state.SetLabel("synth_all_effects_ms");
}
BENCHMARK(BM_SynthEveryEffect)->Unit(benchmark::kMillisecond);

}  // namespace
