// The physics layer against bare Box2D with the same bodies: one step with 300 balls over the full
// board, and whole frames (1/60 s of game time at time scale 3) with 300 and 1000 balls.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Figures.h"
#include "PhysicsScenario.h"

namespace sv::bench {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Volley Balls(int count) {
    Volley v;
    v.count = count;
    return v;
}

/// A game world holding the field, stepped through the engine.
struct LayerRun {
    explicit LayerRun(const Volley& v)
        : field(LayerField::Build(world, v)), physics(eng::PhysicsWorld::Of(world)) {}
    ~LayerRun() { LayerField::Restore(); }
    void Step() { physics.OnFixedStep(world.clock().fixedDeltaTime); }
    void Frame() { world.Frame(Field::kFrameSeconds); }
    void CheckLost(LossCounter& lost) const {
        for (size_t i = 0; i < field.balls.size(); ++i)
            lost.Check(i, field.balls[i]->transform().position().xy());
    }
    eng::World world;
    LayerField field;
    eng::PhysicsWorld& physics;
};

/// The bare world, stepped the way the engine steps it.
struct BareRun {
    explicit BareRun(const Volley& v) : field(v) {}
    void Step() { field.Step(fixedStep); }
    void Frame() {
        for (int i = 0; i < steps; ++i) Step();
    }
    void CheckLost(LossCounter& lost) const {
        for (size_t i = 0; i < field.balls().size(); ++i) {
            b2Vec2 p = field.balls()[i]->GetPosition();
            lost.Check(i, {p.x, p.y});
        }
    }
    BareField field;
    float fixedStep = eng::Clock{}.fixedDeltaTime;
    int steps = Field::StepsPerFrame(fixedStep);
};

template <class Run>
void BM_PhysicsStep(benchmark::State& state) {
    Run run(Balls(static_cast<int>(state.range(0))));
    for (int i = 0; i < 120; ++i) run.Step();  // balls spread out over the field first
    for (auto _ : state) run.Step();
}

template <class Run>
void BM_PhysicsFrame(benchmark::State& state) {
    Run run(Balls(static_cast<int>(state.range(0))));
    for (int i = 0; i < 20; ++i) run.Frame();
    for (auto _ : state) run.Frame();
}

BENCHMARK_TEMPLATE(BM_PhysicsStep, LayerRun)
    ->Name("physics_step/layer")
    ->Arg(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PhysicsStep, BareRun)
    ->Name("physics_step/bare")
    ->Arg(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PhysicsFrame, LayerRun)
    ->Name("physics_frame_x3/layer")
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PhysicsFrame, BareRun)
    ->Name("physics_frame_x3/bare")
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

/// Times a and b alternately, `samples` times each (which goes first swaps every round, so that
/// neither always runs on a warmer cache), calling `between` untimed after each round; returns the
/// two medians.
template <class A, class B, class Between>
std::pair<double, double> SideBySide(int samples, A&& a, B&& b, Between&& between) {
    std::vector<double> ta, tb;
    for (int i = 0; i < samples; ++i) {
        for (int k = 0; k < 2; ++k) {
            bool runA = (i + k) % 2 == 0;
            auto start = Clock::now();
            runA ? a() : b();
            (runA ? ta : tb).push_back(MsSince(start));
        }
        between();
    }
    return {Median(ta), Median(tb)};
}

void MeasurePhysics() {
    int lost = 0;
    {
        Volley v = Balls(300);
        LayerRun layer(v);
        BareRun bare(v);
        for (int i = 0; i < 120; ++i) {
            layer.Step();
            bare.Step();
        }
        auto [layerMs, bareMs] = SideBySide(
            3000, [&] { layer.Step(); }, [&] { bare.Step(); }, [] {});
        ReportFigure("physics_step_ms_layer", layerMs, "ms");
        ReportFigure("physics_step_ms_bare", bareMs, "ms");
        ReportFigure("physics_layer_over_bare", layerMs / bareMs, "");
    }
    for (int count : {300, 1000}) {
        Volley v = Balls(count);
        LayerRun layer(v);
        BareRun bare(v);
        LossCounter layerLost(v.board, layer.field.balls.size()),
            bareLost(v.board, bare.field.balls().size());
        // Ten seconds of game time of a stress volley, every frame checked for lost balls.
        const int frames = static_cast<int>(10 / (Field::kFrameSeconds * Field::kTimeScale));
        auto [layerMs, bareMs] = SideBySide(
            frames, [&] { layer.Frame(); }, [&] { bare.Frame(); },
            [&] {
                layer.CheckLost(layerLost);
                bare.CheckLost(bareLost);
            });
        const std::string balls = std::to_string(count) + "balls_x3";
        ReportFigure("frame_ms_p50_" + balls + "_bare", bareMs, "ms");
        ReportFigure("physics_frame_ms_p50_" + balls, layerMs, "ms");
        ReportFigure("physics_frame_over_bare_" + balls, layerMs / bareMs, "");
        lost += layerLost.count() + bareLost.count();
    }
    ReportFigure("balls_lost", lost, "balls");
}

const bool kRegistered = RegisterFigures("physics", &MeasurePhysics);

}  // namespace
}  // namespace sv::bench
