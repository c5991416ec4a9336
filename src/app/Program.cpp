#include "app/Program.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sstream>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameDumps.h"
#include "app/HudDump.h"
#include "app/PageDriver.h"
#include "app/ResourceLookup.h"
#include "app/RunSetup.h"
#include "app/SceneDump.h"
#include "app/TestDriver.h"
#include "app/UiDump.h"
#include "core/RunStats.h"
#include "data/LevelFileValidator.h"
#include "data/LoadSaveManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Files.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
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
                                {"drawn", s.drawn},
                                {"continues", s.continues},
                                {"emptyTurns", s.emptyTurns}};
    if (result == "gameover" && s.lostTo)
        j["lostTo"] = {{"stage", s.lostTo->stage},
                       {"level", s.lostTo->level},
                       {"kind", s.lostTo->kind},
                       {"hitPoints", s.lostTo->hitPoints}};
    std::printf("%s\n", j.dump().c_str());
    std::fflush(stdout);
}

// The signal that asked the game to stop (SIGHUP: the terminal closed, SIGTERM, SIGINT), 0 for none.
// The one global of the program besides its single instances: a signal handler may safely do
// nothing but set such a flag, which the frame loop reads.
volatile std::sig_atomic_t stopSignal = 0;

#ifndef __EMSCRIPTEN__
void OnStopSignal(int signal) {
    stopSignal = signal;
}
#endif

/// While it lives, SIGHUP, SIGTERM and SIGINT end the run as a quit does (the save written, the
/// result line printed) instead of killing the game; the handlers before it come back after it.
/// They replace the window library's own (which turn SIGINT and SIGTERM into a quit event but leave
/// SIGHUP deadly); the library keeps to handlers it finds in place.
class StopSignals {
  public:
    StopSignals() {
        stopSignal = 0;
#ifndef __EMSCRIPTEN__
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &before_[i]);
#endif
    }
    ~StopSignals() {
#ifndef __EMSCRIPTEN__
        for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &before_[i], nullptr);
#endif
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
#ifndef __EMSCRIPTEN__
    static constexpr std::array<int, 3> kSignals{SIGHUP, SIGTERM, SIGINT};
    std::array<struct sigaction, 3> before_{};
#endif
};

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
    std::chrono::steady_clock::time_point last;      ///< when the last windowed frame started
    std::unique_ptr<eng::files::FileLock> dataLock;  ///< held while the run plays
    std::unique_ptr<StopSignals> signals;            ///< caught while the run plays
};

constexpr const char* kPrefsFile = "prefs.json";
/// The lock file that makes one game the writer of a data folder.
constexpr const char* kDataLockFile = "starvolley.lock";

/// One game writes a data folder at a time: the copy that holds the folder's lock. Another copy in
/// a window stops (the player already has the game open); a headless one plays on without writing,
/// as a --read-only run does. False when the run must stop.
bool HoldDataFolder(const Options& o, bool window, std::unique_ptr<eng::files::FileLock>& lock) {
    const std::string& data = eng::Application::persistentDataPath();
    // Its free uses and its levels played at will are not the player's progress.
    if (o.debug) eng::LogWarning("debug mode: this run writes no save");
    if (o.readOnly) {
        eng::Application::SetDataReadOnly(true);
        eng::LogWarning("read-only: this run writes neither the save nor the preferences");
        return true;
    }
    if (data.empty()) return true;
    lock = std::make_unique<eng::files::FileLock>(eng::files::Join(data, kDataLockFile));
    switch (lock->state()) {
        case eng::files::FileLock::State::Held:
            // Only this copy writes here now: what a killed write left behind goes.
            eng::files::RemoveLeftTemporaries(
                eng::files::Join(data, std::string(LoadSaveManager::SAVE_DATA_FILE)));
            eng::files::RemoveLeftTemporaries(eng::files::Join(data, kPrefsFile));
            return true;
        case eng::files::FileLock::State::Unavailable:
            // A folder without locks (read-only, a file system without them): the saves say what fails.
            eng::Log("cannot lock the data folder " + data + ": " + lock->error());
            return true;
        case eng::files::FileLock::State::Busy:
            break;
    }
    if (window) {
        std::fprintf(stderr, "starvolley: the game is already running with the data folder '%s'\n",
                     data.c_str());
        return false;
    }
    eng::Application::SetDataReadOnly(true);
    eng::LogWarning("the data folder " + data +
                    " is in use by another copy of the game: this run writes neither the save nor the "
                    "preferences");
    return true;
}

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
    eng::Application::SetDataReadOnly(false);
    eng::Application::SetSystemLanguage(eng::Application::DetectSystemLanguage());
    eng::Application::SetChosenLanguage(o.lang.empty() ? eng::SystemLanguage::Unknown
                                                       : eng::Application::LanguageFromCode(o.lang));
    if (!data.empty()) eng::Preferences::Instance().Open(eng::files::Join(data, kPrefsFile));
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
    std::unique_ptr<eng::files::FileLock> dataLock;
    if (!HoldDataFolder(o, wantsWindow, dataLock)) return kExitFailure;
    auto signals = std::make_unique<StopSignals>();

    // In the browser the page plays the frames after this call has returned: what the frames use
    // lives in the run, which the loop keeps.
    auto run = std::make_shared<Run>();
    run->options = o;
    run->dataLock = std::move(dataLock);
    run->signals = std::move(signals);
    TestDriver& driver = run->driver;
    run->bot = AutoplayBot(seed, o.botPowerUps, BotSkillFromName(o.botSkill).value_or(BotSkill::Strong));
    bool scripted = !o.script.empty();
    if (scripted) {
        std::string error, text;
        bool ok = TestDriver::ReadScript(o.script, text, error);
        if (ok) {
            std::istringstream lines(text);
            ok = driver.Load(lines, error);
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
    if (o.windowWidth > 0) {
        render.width = o.windowWidth;
        render.height = o.windowHeight;
    }
    eng::Screen::SetSafeArea({static_cast<float>(o.safeArea[0]), static_cast<float>(o.safeArea[1]),
                              static_cast<float>(o.safeArea[2]), static_cast<float>(o.safeArea[3])});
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
    // Where the world lies in the window: window = origin + unit * world, per axis (the page's tests
    // aim a finger at what `dump board` shows).
    driver.RegisterDump("camera", [] {
        eng::Camera* cam = eng::Camera::main();
        if (!cam) return nlohmann::json{{"camera", nullptr}};
        const eng::Vec2 origin = eng::Screen::ToWindow(cam->WorldToScreenPoint({0, 0, 0}));
        const eng::Vec2 one = eng::Screen::ToWindow(cam->WorldToScreenPoint({1, 1, 0}));
        return nlohmann::json{
            {"camera", {{"origin", {origin.x, origin.y}}, {"unit", {one.x - origin.x, one.y - origin.y}}}}};
    });
    driver.RegisterDump("scene", [&world] { return DumpScene(world); });
    RegisterHudDump(driver, world);
    RegisterGameDumps(driver, world);
    driver.RegisterDump("prefs", [] {
        auto text = eng::files::ReadText(eng::Preferences::Instance().path());
        nlohmann::json j = text ? eng::jsontext::ParseOrDiscarded(*text) : nlohmann::json::object();
        return nlohmann::json{{"prefs", j.is_discarded() ? nlohmann::json::object() : j}};
    });

    // In the browser the page may drive the run too (window.starvolley.driver).
    AttachPageDriver(std::shared_ptr<TestDriver>(run, &run->driver));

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
    RecordOnlyAnUnlockedStart(o);

    run->timeLimit = GameTimeLimit(o);
    // In the browser a bot run ends with the game, like a headless one, so the page can read it.
    const bool endsWithGame = !windowed || (eng::platform::kBrowser && o.autoplay);
    // One frame of the run; false once it is over.
    auto playFrame = [run, renderSystem, audio, scripted, windowed, endsWithGame]() -> bool {
        Run& r = *run;
        const Options& o = r.options;
        if (stopSignal != 0) r.result = "quit";
        if ((scripted || eng::platform::kBrowser) && r.result.empty()) {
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
