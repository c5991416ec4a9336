#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameDumps.h"
#include "app/HudDump.h"
#include "app/ResourceLookup.h"
#include "app/RunSetup.h"
#include "app/SceneDump.h"
#include "app/TestDriver.h"
#include "app/UiDump.h"
#include "core/RunStats.h"
#include "data/LevelFileValidator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameplayScene.h"
#include "scenes/Scenes.h"

namespace sv {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// A windowed frame longer than this (a stall, a debugger) is played as this much time.
constexpr float kMaxWindowedFrame = 1.0f / 15.0f;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void PrintResult(const std::string& result, double simSeconds) {
    const RunStats& s = RunStats::Current();
    nlohmann::ordered_json j = {{"result", result},
                                {"mode", s.mode},
                                {"score", s.score},
                                {"stars", s.stars},
                                {"levels", s.levels},
                                {"turns", s.turns},
                                {"balls", s.balls},
                                {"simSeconds", std::round(simSeconds * 1000.0) / 1000.0},
                                {"longestVolley", std::round(s.longestVolley * 1000.0) / 1000.0},
                                {"drawn", s.drawn}};
    std::printf("%s\n", j.dump().c_str());
    std::fflush(stdout);
}

/// What a run owns and plays with, frame after frame.
struct Run {
    Options options;
    TestDriver driver;
    AutoplayBot bot;
    double timeLimit = 0;  ///< game seconds after which the run ends; 0 for none
    eng::World world;
    std::string result;  ///< how the run ended; empty while it goes on
    int frame = 0;
    int exitCode = 0;
    bool screenshotTaken = false;
    std::chrono::steady_clock::time_point last;  ///< when the last windowed frame started
};

/// Sets up the services every run needs; false when the folder named by --data-dir cannot be used
/// (a regular file, or a folder that cannot be made): the progress would go somewhere else.
bool SetUpServices(const Options& o, uint64_t seed, const std::string& resources) {
    eng::Resources::SetRoot(resources);
    std::string data = o.dataDir.empty() ? eng::Application::DefaultDataPath() : o.dataDir;
    if (data.empty() || !eng::files::MakeDirs(data)) {
        if (!o.dataDir.empty()) return false;
        eng::LogError("cannot use the data folder '" + data + "'; progress will not be kept");
        data.clear();
    }
    eng::Application::SetPersistentDataPath(data);
    eng::Application::SetHeadless(o.headless);
    eng::Application::SetDebug(o.debug);
    eng::Application::SetSystemLanguage(eng::Application::DetectSystemLanguage());
    eng::Application::SetChosenLanguage(o.lang.empty() ? eng::SystemLanguage::Unknown
                                                       : eng::Application::LanguageFromCode(o.lang));
    if (!data.empty()) eng::Preferences::Instance().Open(eng::files::Join(data, "prefs.json"));
    eng::Random::InitState(seed);
    return true;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "starvolley: %s\n\n%s", parsed.error.c_str(), Usage().c_str());
        return kExitUsage;
    }
    const Options& o = parsed.options;
    eng::Application::KeepBigBuffersOffTheHeap();
    if (o.help || o.helpAll) {
        std::printf("%s", (o.helpAll ? UsageAll() : Usage()).c_str());
        return 0;
    }
    if (o.version) {
        std::printf("%s\n", VersionText().c_str());
        return 0;
    }
    eng::logcapture::SetEcho(true, o.verbose);
    // Without its resources the game would only show placeholder texts and have no levels.
    const std::vector<std::string> candidates =
        ResourceCandidates(o.resources, eng::Application::ProgramFolder());
    const std::string resources = FindResources(candidates);
    if (resources.empty()) {
        std::fprintf(stderr, "starvolley: %s\n", NoResourcesMessage(candidates).c_str());
        return kExitFailure;
    }
    // A windowed run without a display would play on unseen.
    const bool wantsWindow = !o.headless && o.screenshot.empty() && !o.validateLevels;
    if (wantsWindow) {
        if (std::string why = eng::WindowBackend::NoDisplayReason(); !why.empty()) {
            std::fprintf(stderr,
                         "starvolley: no display to open the game's window on (%s); run with --headless to "
                         "play without one\n",
                         why.c_str());
            return kExitFailure;
        }
    }
    eng::Log("resources: " + resources);
    const uint64_t seed =
        o.seed.value_or(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (!SetUpServices(o, seed, resources)) {
        std::fprintf(stderr, "starvolley: option --data-dir: '%s' is not a folder that can be used\n\n%s",
                     o.dataDir.c_str(), Usage().c_str());
        return kExitUsage;
    }
    if (const std::string selection = StartSelectionError(o); !selection.empty()) {
        std::fprintf(stderr, "starvolley: %s\n\n%s", selection.c_str(), Usage().c_str());
        return kExitUsage;
    }
    if (o.validateLevels) {
        int broken = LevelFileValidator::ValidateLevelFiles();
        std::printf("%s\n", broken == 0 ? "levels: all level files are sound"
                                        : ("levels: " + std::to_string(broken) + " broken records").c_str());
        return broken == 0 ? 0 : 1;
    }

    // In the browser the page plays the frames after this call has returned: what the frames use
    // lives in the run, which the loop keeps.
    auto run = std::make_shared<Run>();
    run->options = o;
    TestDriver& driver = run->driver;
    run->bot = AutoplayBot(seed, o.botPowerUps);
    bool scripted = !o.script.empty();
    if (scripted) {
        std::string error;
        bool ok = false;
        if (o.script == "-") {
            ok = driver.Load(std::cin, error);
        } else {
            std::ifstream file(o.script);
            if (!file) {
                std::fprintf(stderr, "starvolley: cannot open script '%s'\n", o.script.c_str());
                return kExitUsage;
            }
            ok = driver.Load(file, error);
        }
        if (!ok) {
            std::fprintf(stderr, "starvolley: %s\n", error.c_str());
            return kExitUsage;
        }
    }

    eng::World& world = run->world;
    eng::RenderOptions render;
    render.headless = o.headless && o.screenshot.empty();
    render.offscreen = !o.screenshot.empty();
    render.title = "Starvolley";
    auto* renderSystem = world.AddSystem(std::make_unique<eng::RenderSystem>(render));
    world.AddSystem(std::make_unique<eng::UISystem>(world));
    auto* audio = world.AddSystem(std::make_unique<eng::AudioSystem>(o.headless || !o.screenshot.empty()));
    // Only tests read the requests back; a long session would only fill the record.
    audio->KeepRequests(false);
    const bool windowed = !renderSystem->isHeadless() && o.screenshot.empty();
    if (wantsWindow && !windowed) {
        std::fprintf(
            stderr,
            "starvolley: the game's window could not be opened; run with --headless to play without one\n");
        return kExitFailure;
    }
    RegisterScenes(world);
    driver.SetWorldToScreen([](eng::Vec2 p) {
        eng::Camera* cam = eng::Camera::main();
        return cam ? cam->WorldToScreenPoint({p.x, p.y, 0}) : p;
    });
    RegisterUiDriver(driver, world);
    driver.RegisterDump("scene", [&world] { return DumpScene(world); });
    RegisterHudDump(driver, world);
    RegisterGameDumps(driver, world);
    driver.RegisterDump("prefs", [] {
        auto text = eng::files::ReadText(eng::Preferences::Instance().path());
        nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
        return nlohmann::json{{"prefs", j.is_discarded() ? nlohmann::json::object() : j}};
    });

    RunStats::Reset();
    if (!o.mode.empty()) RunStats::Current().mode = o.mode;
    if (!o.mode.empty())
        GameplayScene::SetStartSelection(
            StartSelection{o.mode == "endless" ? GameMode::Endless : GameMode::Normal, o.episode, o.level});
    PrepareLevelRun(o, driver);
    world.BuildNow(o.mode.empty() ? kMainMenuScene : kGameplayScene);
    if (!SelectEndlessLevel(o)) {
        std::fprintf(stderr, "starvolley: statesLevels has no playable level %d\n", o.endlessLevel);
        return kExitUsage;
    }
    EndNormalRunAtEpisodeEnd();

    run->timeLimit = GameTimeLimit(o);
    // In the browser a bot run ends with the game, like a headless one, so the page can read it.
    const bool endsWithGame = !windowed || (eng::platform::kBrowser && o.autoplay);
    // One frame of the run; false once it is over.
    auto playFrame = [run, renderSystem, audio, scripted, windowed, endsWithGame]() -> bool {
        Run& r = *run;
        const Options& o = r.options;
        if (scripted) {
            r.driver.BeforeFrame(r.world);
            if (r.driver.quitRequested()) r.result = "quit";
        }
        if (!r.result.empty()) return false;
        if (o.autoplay) r.bot.BeforeFrame();
        if (!renderSystem->PumpEvents()) {
            r.result = "quit";
            return false;
        }
        audio->SetPaused(renderSystem->isPaused());
        float dt = kHeadlessFrame;
        if (windowed) {
            // One game clock sampled once a frame; vsync paces the loop.
            auto now = std::chrono::steady_clock::now();
            dt = std::min(std::chrono::duration<float>(now - r.last).count(), kMaxWindowedFrame);
            r.last = now;
        }
        r.world.Frame(dt);
        if (!o.screenshot.empty() && ++r.frame >= o.frames) {
            r.exitCode = renderSystem->SaveScreenshot(o.screenshot) ? 0 : 1;
            r.screenshotTaken = true;
            return false;
        }
        eng::Input::EndFrame();
        if (eng::Application::quitRequested()) r.result = "quit";
        // A player in a window goes on to the next screen; runs without one end with the game.
        if (endsWithGame && !RunStats::Current().result.empty()) r.result = RunStats::Current().result;
        // Game time stands while the game is paused; the frames' own time still runs out then.
        const double elapsed = std::max(r.world.clock().time, r.world.clock().unscaledTime);
        if (r.result.empty() && r.timeLimit > 0 && elapsed >= r.timeLimit) r.result = "timeout";
        if (scripted && r.driver.finished() && r.result.empty()) r.result = "quit";
        return r.result.empty();
    };
    run->last = std::chrono::steady_clock::now();
    eng::platform::RunMainLoop(playFrame, [run, windowed] {
        run->world.SendApplicationQuit();
        if (run->screenshotTaken) return;
        // "error": the game had nothing it could play.
        if (run->result == "error") run->exitCode = kExitFailure;
        if (PrintsResultLine(run->options, windowed)) PrintResult(run->result, run->world.clock().time);
    });
    return run->exitCode;
}

}  // namespace sv
