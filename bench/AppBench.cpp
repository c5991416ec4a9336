// Start-up, level loading and memory: the program's own scenes, headless, without a GPU context.
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "Figures.h"
#include "core/Events.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameplayScene.h"
#include "scenes/Scenes.h"

namespace sv::bench {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A world set up the way the program sets up a headless run.
std::unique_ptr<eng::World> MakeWorld() {
    auto world = std::make_unique<eng::World>();
    world->AddSystem(std::make_unique<eng::RenderSystem>(eng::RenderOptions{}));
    world->AddSystem(std::make_unique<eng::UISystem>(*world));
    world->AddSystem(std::make_unique<eng::AudioSystem>(true))->KeepRequests(false);
    RegisterScenes(*world);
    return world;
}

void MeasureApp() {
    eng::Screen::SetSize(540, 960);
    eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
    auto data = std::filesystem::temp_directory_path() / "starvolley_bench_app";
    std::filesystem::create_directories(data);
    eng::Application::SetPersistentDataPath(data.string());
    eng::Application::SetHeadless(true);

    // Start to the first drawn frame of the main menu: world, systems, scene and one frame.
    std::vector<double> startup;
    for (int run = 0; run < 7; ++run) {
        auto start = Clock::now();
        auto world = MakeWorld();
        world->BuildNow(kMainMenuScene);
        world->Frame(1 / 60.0f);
        startup.push_back(MsSince(start));
    }
    ReportFigure("startup_ms", Median(startup), "ms");

    // Loading a level: the level controller takes the chosen level and sorts it into rows.
    GameplayScene::SetStartSelection(StartSelection{GameMode::Normal, 44, 9});
    auto world = MakeWorld();
    world->BuildNow(kGameplayScene);
    for (int i = 0; i < 30; ++i) world->Frame(1 / 60.0f);
    std::vector<double> loads;
    for (int run = 0; run < 21; ++run) {
        auto start = Clock::now();
        Events::OnNewLevel.Invoke();
        loads.push_back(MsSince(start));
        world->Frame(1 / 60.0f);
    }
    ReportFigure("level_load_ms", Median(loads), "ms");
    world.reset();
    GameplayScene::SetStartSelection(std::nullopt);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    ReportFigure("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024.0, "MB");
}

// Named to run last, so the peak memory covers the heaviest runs before it.
const bool kRegistered = RegisterFigures("zz_app", &MeasureApp);

}  // namespace
}  // namespace sv::bench
