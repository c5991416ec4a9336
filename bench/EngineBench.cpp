// The cost of the update loop per component, for a world of plain components.
#include <benchmark/benchmark.h>

#include "engine/scene/World.h"

namespace {

class Spinner : public eng::Component {
public:
    void Update() override { angle_ += eng::Time::deltaTime(); }

private:
    float angle_ = 0;
};

void BM_UpdateLoop(benchmark::State& state) {
    eng::World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.CreateGameObject("spinner")->AddComponent<Spinner>();
    world.Frame(1 / 60.0f);
    for (auto _ : state) world.Frame(1 / 60.0f);
    // Seconds per component update, shown with an SI prefix ("15n" = 15 ns).
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateLoop)->Arg(1000)->Arg(10000);

}  // namespace
