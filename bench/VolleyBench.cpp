// Frames of play during a volley, as the game's own components play it: the launcher fires its
// balls (each a real Ball with its speed rule and guards) over a full board of 195 real blocks
// inside the walls and above the floor, with rendering submitted headless and sounds recorded, at
// time scale 3. The stress volleys of 300 and 1000 balls keep flying (the floor lets them bounce, as
// the bare field's does) and are timed side by side with a bare Box2D world of the same balls. Last,
// the bot plays a level headless and its speed against real time is measured.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Figures.h"
#include "PhysicsScenario.h"
#include "app/Program.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/Resources.h"
#include "engine/ui/UISystem.h"
#include "gameplay/Block.h"
#include "launcher/Ball.h"
#include "launcher/BallLauncher.h"
#include "launcher/BallReturns.h"
#include "launcher/LaunchPreview.h"
#include "scenes/BoardPrefabs.h"
#include "scenes/LauncherPrefabs.h"

namespace sv::bench {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

/// The game's field with a launcher of `balls` balls, ready to shoot.
class GameVolley {
  public:
    explicit GameVolley(int balls) {
        eng::Screen::SetSize(540, 960);
        eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
        world.AddSystem(std::make_unique<eng::RenderSystem>(eng::RenderOptions{}));
        world.AddSystem(std::make_unique<eng::UISystem>(world));
        world.AddSystem(std::make_unique<eng::AudioSystem>(true));
        world.Build([this](eng::World& w) {
            eng::GameObject* camera = w.CreateGameObject("Main Camera");
            camera->SetTag("MainCamera");
            camera->AddComponent<eng::Camera>()->orthographicSize = 5.68f;
            w.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
            BoardPrefabs::BuildWalls(nullptr);
            BuildBoard(w);
            launcher = LauncherPrefabs::BuildLauncher(nullptr);
        });
        floor = world.FindObjectOfType<BallReturns>();
        launcher->BallForLevel(balls - static_cast<int>(launcher->Balls().size()));
        launcher->CheckReturn();
        while (!launcher->IsReadyToLaunch()) Frame();
    }
    ~GameVolley() {
        world.Clear();
        eng::Time::SetTimeScale(1);
    }

    /// Fires the whole volley (one ball a frame) toward a point, at time scale 3, and waits until
    /// every ball is in flight. With `keepFlying` the floor no longer catches them.
    void Fire(eng::Vec2 aim, bool keepFlying) {
        if (keepFlying) floor->SetEnabled(false);
        launcher->timetoball = 0;
        launcher->maxTimeScale = Field::kTimeScale;
        world.clock().timeScale = Field::kTimeScale;
        launcher->launchPreview->SetLineAvailable(true);
        launcher->ContinueDrag(aim);
        launcher->EndDrag();
        while (InFlight() < static_cast<int>(launcher->Balls().size())) Frame();
    }
    void Frame() { world.Frame(Field::kFrameSeconds); }
    int InFlight() const {
        int n = 0;
        for (const auto& b : launcher->Balls())
            if (b && b->isthrow) ++n;
        return n;
    }
    /// Where the balls are and how they fly, for a bare world of the same bodies.
    std::vector<BallStart> Starts() const {
        std::vector<BallStart> starts;
        for (const auto& b : launcher->Balls())
            starts.push_back({b->transform().position().xy(), b->Rb2D()->velocity()});
        return starts;
    }
    /// Balls seen outside the field or inside a block, each counted once; balls at rest in flight.
    void Check(LossCounter& lost, int& stuck) const {
        const auto& balls = launcher->Balls();
        for (size_t i = 0; i < balls.size(); ++i) {
            lost.Check(i, balls[i]->transform().position().xy());
            if (balls[i]->isthrow && balls[i]->Rb2D()->velocity().Length() < 1) ++stuck;
        }
    }

    eng::World world;
    BallLauncher* launcher = nullptr;
    BallReturns* floor = nullptr;

  private:
    /// 13 x 15 blocks on the bare field's grid, with hit points that outlast any volley.
    static void BuildBoard(eng::World& w) {
        eng::GameObject* board = w.CreateGameObject("Constelation");
        for (int r = 0; r < Field::kRows; ++r)
            for (int c = 0; c < Field::kColumns; ++c) {
                Block* block = BoardPrefabs::BuildBlock(&board->transform(), CellType::Block);
                block->transform().SetPosition({Field::BlockX(c), Field::BlockY(r), 0});
                block->ReScale(0.7f);  // LevelData.distance: 0.42 wide, as in the bare field
                block->Init();
                block->SetHits(1000000, 0, false);
                block->gameObject()->SetActive(true);
            }
    }
};

constexpr eng::Vec2 kAim{1.2f, 0.0f};

void MeasureRealCase() {
    // The game's heaviest real case: 40 balls in flight at once over the full board.
    GameVolley game(40);
    game.Fire(kAim, true);
    std::vector<double> frames;
    for (int i = 0; i < 1200; ++i) {
        const auto start = Clock::now();
        game.Frame();
        frames.push_back(MsSince(start));
    }
    ReportFigure("frame_ms_p99_40balls_x3", Percentile(frames, 0.99), "ms");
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
