// Memory over a long session: the bot plays Endless headless for half an hour of game time, every
// other run as a careless player who soon loses. Every game over is answered with a retry (a scene
// reload), every third one and every two game minutes the player goes home and starts again from the
// main menu. The session runs in a fresh copy of this program, so what the other benchmarks left on
// the heap does not hide (or fake) growth; its resident memory is sampled once a game minute, and
// the growth is counted from the end of the first minute.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Figures.h"
#include "app/AutoplayBot.h"
#include "core/RunStats.h"
#include "data/GameSettingManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "scenes/Scenes.h"

namespace sv::bench {
namespace {

constexpr const char* kChildVariable = "STARVOLLEY_BENCH_SESSION";
constexpr int kMinutes = 30;
constexpr int kFramesPerMinute = 60 * 60;
/// Every this many game overs the player goes home and comes back through the main menu.
constexpr int kHomeEvery = 3;
/// And every this many game minutes whatever happens.
constexpr int kHomeEveryMinutes = 2;

double ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

bool Press(eng::World& world, const std::string& name) {
    for (eng::Button* b : world.FindObjectsOfType<eng::Button>())
        if (b->gameObject()->name() == name) return b->Press();
    return false;
}

/// The session itself, in the child: prints one "minute N rss KB" line a minute, then the peak.
void PlaySession() {
    eng::logcapture::SetEcho(false, false);
    eng::Application::KeepBigBuffersOffTheHeap();
    eng::Screen::SetSize(540, 960);
    eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
    auto data = std::filesystem::temp_directory_path() / "starvolley_bench_session";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    eng::Application::SetPersistentDataPath(data.string());
    eng::Application::SetHeadless(true);

    eng::World world;
    world.AddSystem(std::make_unique<eng::RenderSystem>(eng::RenderOptions{}));
    world.AddSystem(std::make_unique<eng::UISystem>(world));
    world.AddSystem(std::make_unique<eng::AudioSystem>(true))->KeepRequests(false);
    RegisterScenes(world);
    RunStats::Reset();
    // As a player starts: the main menu, then Endless.
    world.BuildNow(kMainMenuScene);

    AutoplayBot bot;
    int runs = 0, gameOvers = 0, levels = 0;
    // Each run, from the menu or a retry, is played by the other kind of player.
    auto startRun = [&] { bot.weighsShots = ++runs % 2 == 1; };
    startRun();
    for (int minute = 1; minute <= kMinutes; ++minute) {
        for (int f = 0; f < kFramesPerMinute; ++f) {
            bot.BeforeFrame();
            world.Frame(1 / 60.0f);
            eng::Input::EndFrame();
            if (world.activeScene() == kMainMenuScene && f % 60 == 59) {
                // A second at the menu, then a new Endless run, as the menu's Endless play starts it.
                if (GameSettingManager* settings = GameSettingManager::Instance())
                    settings->SwitchMode(GameMode::Endless);
                world.LoadScene(kGameplayScene);
                startRun();
            }
            if (RunStats::Current().result.empty()) continue;
            levels += RunStats::Current().levels;
            RunStats::Reset();
            ++gameOvers;
            const bool home = gameOvers % kHomeEvery == 0;
            Press(world, home ? "btnHomeGameover" : "btnRetry");
            if (!home) startRun();
        }
        std::printf("minute %d rss %.0f\n", minute, ResidentKb());
        // A bot that wins on and on still leaves now and then: home, and a new run.
        if (minute % kHomeEveryMinutes == 0 && world.activeScene() == kGameplayScene)
            world.LoadScene(kMainMenuScene);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak %.0f\ngameovers %d\nlevels %d\n", static_cast<double>(usage.ru_maxrss), gameOvers,
                levels + RunStats::Current().levels);
    std::fflush(stdout);
}

void MeasureSession() {
    if (std::getenv(kChildVariable)) {
        PlaySession();
        return;
    }
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    const std::string command =
        std::string(kChildVariable) + "=1 '" + self + "' --figures_only --figures_filter=session 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    if (!child) return;
    std::vector<double> minutes;
    double peakKb = 0, gameOvers = 0, levels = 0;
    char line[256];
    while (std::fgets(line, sizeof line, child)) {
        int minute = 0;
        double value = 0;
        if (std::sscanf(line, "minute %d rss %lf", &minute, &value) == 2) minutes.push_back(value);
        std::sscanf(line, "peak %lf", &peakKb);
        std::sscanf(line, "gameovers %lf", &gameOvers);
        std::sscanf(line, "levels %lf", &levels);
    }
    if (pclose(child) != 0 || minutes.size() < 2) {
        std::fprintf(stderr, "session: the session run failed\n");
        return;
    }
    auto growthFrom = [&](size_t minute) {
        return (minutes.back() - minutes[minute]) / static_cast<double>(minutes.size() - 1 - minute);
    };
    // From the end of the first minute; and over the last two thirds, once the biggest boards and
    // every obstacle's picture have been seen (what is left there would be a leak).
    ReportFigure("rss_growth_kb_per_min", growthFrom(0), "kb/min");
    ReportFigure("rss_growth_kb_per_min_settled", growthFrom(minutes.size() / 3), "kb/min");
    ReportFigure("session_peak_rss_mb", peakKb / 1024.0, "MB");
    ReportFigure("session_game_overs", gameOvers, "");
    ReportFigure("session_levels", levels, "");
}

const bool kRegistered = RegisterFigures("session", &MeasureSession);

}  // namespace
}  // namespace sv::bench
