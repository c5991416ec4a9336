// Frames of play during a volley, as the game's own components play it: the launcher fires its
// balls (each a real Ball with its speed rule and guards) over a full board of 195 real blocks
// inside the walls and above the floor, with rendering submitted headless and sounds played, at
// time scale 3. The stress volleys of 300 and 1000 balls keep flying (the floor lets them bounce, as
// the bare field's does) and are timed side by side with a bare Box2D world of the same balls. Last,
// the bot plays a level headless and its speed against real time is measured.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Figures.h"
#include "GameVolley.h"
#include "app/Program.h"
#include "scenes/LauncherPrefabs.h"

namespace sv::bench {
namespace {

void MeasureRealCase() {
    ReportFigure("frame_ms_p99_40balls_x3", Percentile(RealCaseFrameMs(), 0.99), "ms");
}

void MeasureStress() {
    int lostTotal = 0, stuckTotal = 0;
    for (int count : {300, 1000}) {
        GameVolley game(count);
        game.Fire(kAim, true);
        // The balls leave the launcher in one stream; a second of game time spreads them a little.
        for (int i = 0; i < 20; ++i) game.Frame();
        Volley v;
        v.count = count;
        BareField bare(v, game.Starts());
        const int steps = Field::StepsPerFrame(eng::Clock{}.fixedDeltaTime);
        LossCounter lost(Board::Full, static_cast<size_t>(count));
        int stuck = 0;
        // Ten seconds of game time, the game's and the bare frames alternating.
        const int frameCount = static_cast<int>(10 / (Field::kFrameSeconds * Field::kTimeScale));
        std::vector<double> gameMs, bareMs;
        for (int i = 0; i < frameCount; ++i) {
            auto start = Clock::now();
            game.Frame();
            gameMs.push_back(MsSince(start));
            start = Clock::now();
            for (int s = 0; s < steps; ++s) bare.Step(eng::Clock{}.fixedDeltaTime);
            bareMs.push_back(MsSince(start));
            game.Check(lost, stuck);
        }
        const std::string balls = std::to_string(count) + "balls_x3";
        const double p50 = Percentile(gameMs, 0.5);
        if (count == 300) ReportFigure("frame_ms_p50_" + balls, p50, "ms");
        if (count == 300) ReportFigure("frame_ms_p99_" + balls, Percentile(gameMs, 0.99), "ms");
        if (count == 1000) ReportFigure("frame_ms_max_" + balls, Percentile(gameMs, 1), "ms");
        if (count == 1000) ReportFigure("frame_ms_p50_" + balls, p50, "ms");
        ReportFigure("game_frame_over_bare_" + balls, p50 / Percentile(bareMs, 0.5), "");
        lostTotal += lost.count();
        stuckTotal += stuck;
    }
    // The physics measurement has counted its own stress fields already.
    ReportFigure("balls_lost", ReportedValue("balls_lost") + lostTotal, "balls");
    ReportFigure("balls_stuck_frames", stuckTotal, "ball-frames");
}

void MeasureBot() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "starvolley_bench_bot";
    std::filesystem::remove_all(data);
    std::vector<std::string> args{
        "starvolley", "--headless", "--mode",      "normal",      "--episode",
        "1",          "--level",    "1",           "--seed",      "1",
        "--autoplay", "--data-dir", data.string(), "--resources", STARVOLLEY_SOURCE_RESOURCES};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // The run prints its result line on stdout: read it back from a file instead of the figures.
    const std::filesystem::path out = data.string() + ".out";
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    if (!std::freopen(out.c_str(), "w", stdout)) return;
    const auto start = Clock::now();
    sv::RunProgram(static_cast<int>(argv.size()), argv.data());
    const double wallSeconds = MsSince(start) / 1000;
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::FILE* file = std::fopen(out.c_str(), "r");
    std::string last;
    for (char buffer[4096]; file && std::fgets(buffer, sizeof buffer, file);) last = buffer;
    if (file) std::fclose(file);
    std::filesystem::remove_all(data);
    std::filesystem::remove(out);
    const nlohmann::json result = nlohmann::json::parse(last, nullptr, false);
    if (result.is_discarded() || !result.contains("simSeconds")) return;
    ReportFigure("bot_speed_x_realtime", result["simSeconds"].get<double>() / wallSeconds, "x");
}

const bool kRegistered = RegisterFigures("volley", [] {
    LauncherPrefabs::RegisterLayers();
    MeasureRealCase();
    MeasureStress();
    MeasureBot();
});

}  // namespace
}  // namespace sv::bench
