#pragma once
// The game's field as the volley benchmarks play it: the launcher fires its balls (each a real Ball
// with its speed rule and guards) over a full board of 195 real blocks inside the walls and above
// the floor, with rendering submitted headless and sounds recorded. Shared by the native benchmark
// and the browser's.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "PhysicsScenario.h"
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

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Percentile(std::vector<double> samples, double p) {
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
        // As the game plays: sounds are not recorded.
        world.AddSystem(std::make_unique<eng::AudioSystem>(true))->KeepRequests(false);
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

inline constexpr eng::Vec2 kAim{1.2f, 0.0f};

/// The game's heaviest real case: 40 balls (or `balls`) in flight at once over the full board, each
/// frame's cost in milliseconds (frame_ms_p99_40balls_x3 is their 99th percentile).
inline std::vector<double> RealCaseFrameMs(int balls = 40) {
    GameVolley game(balls);
    game.Fire(kAim, true);
    std::vector<double> frames;
    for (int i = 0; i < 1200; ++i) {
        const auto start = Clock::now();
        game.Frame();
        frames.push_back(MsSince(start));
    }
    return frames;
}

}  // namespace sv::bench
