// The cost of the update loop per component, for a world of plain components.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Figures.h"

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
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateLoop)->Arg(1000)->Arg(10000);

}  // namespace

namespace {

// Nanoseconds per component update for the figure list: the median frame of a world of 1,000 and
// of 10,000 components, divided by the count; the larger world is the one reported.
void MeasureUpdateLoop() {
    for (int count : {1000, 10000}) {
        eng::World world;
        for (int i = 0; i < count; ++i) world.CreateGameObject("spinner")->AddComponent<Spinner>();
        world.Frame(1 / 60.0f);
        std::vector<double> samples;
        for (int frame = 0; frame < 200; ++frame) {
            auto start = std::chrono::steady_clock::now();
            world.Frame(1 / 60.0f);
            samples.push_back(
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
        }
        double perComponent = sv::bench::Median(samples) / count;
        sv::bench::ReportFigure("update_ns_per_component_" + std::to_string(count), perComponent, "ns");
        if (count == 10000) sv::bench::ReportFigure("update_ns_per_component", perComponent, "ns");
    }
}
const bool kUpdateLoopRegistered = sv::bench::RegisterFigures("engine", &MeasureUpdateLoop);

}  // namespace
