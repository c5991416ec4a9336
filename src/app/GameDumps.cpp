/*
 * Turns the state of the launcher and the board into JSON for the test driver, reading the game
 * through its getters. The two dump functions take pointers that may be null and then answer with
 * a null under their own key, so a script can ask in a scene without play. `RegisterGameDumps`
 * ties them to the driver with closures that look the objects up anew for each dump. Some fields
 * come from the `GameManager` instance and have fallbacks for when there is none.
 */
#include "app/GameDumps.h"

#include <cmath>

#include "app/TestDriver.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "gameplay/Block.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameManager.h"
#include "launcher/Ball.h"
#include "launcher/BallLauncher.h"
#include "launcher/LaunchPreview.h"
#include "obstacles/AstronautItemObstacle.h"
#include "obstacles/ObstaclesSpawner.h"
#include "obstacles/Obstacule.h"
#include "obstacles/PermanentBallItemObstacle.h"
#include "obstacles/PowerUpItemContainerObstacle.h"

namespace sv {
namespace {

// Three decimals keep dumps short and stable.
nlohmann::json Point(eng::Vec3 p) {
    // Widened to double before rounding: the float nearest 0.1 would otherwise print with a tail
    // of digits, while 100.0000015 rounds to 100 and gives 0.1. z is dropped.
    auto round3 = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
    return {round3(p.x), round3(p.y)};
}

/// A container's kind as its template is named: "AstronautRowDestroy", "PermanentBall".
std::string ContainerKind(const PowerUpItemContainerObstacle& container) {
    if (const auto* astronaut = dynamic_cast<const AstronautItemObstacle*>(&container))
        return "Astronaut" + ToString(astronaut->PowerUpGain());
    return dynamic_cast<const PermanentBallItemObstacle*>(&container) ? "PermanentBall" : container.name();
}

// The pointers are used unchecked, so the list must hold no nulls. Starting from array() makes an
// empty field print as [] and not null. `hitsLeft` is null for an obstacle that is no container,
// which keeps it apart from a container with 0 hits left.
nlohmann::json Obstacles(const std::vector<Obstacule*>& onField) {
    nlohmann::json list = nlohmann::json::array();
    for (const Obstacule* o : onField) {
        const auto* container = dynamic_cast<const PowerUpItemContainerObstacle*>(o);
        list.push_back(
            {{"kind", container ? ContainerKind(*container) : ToString(o->ObstaculeKind())},
             {"pos", Point(o->transform().position())},
             {"hitsLeft", container ? nlohmann::json(container->CurrentLife()) : nlohmann::json()}});
    }
    return list;
}

}  // namespace

nlohmann::json DumpLauncher(const BallLauncher* launcher) {
    if (!launcher) return {{"launcher", nullptr}};
    nlohmann::json balls = nlohmann::json::array();
    for (const eng::Ref<Ball>& ref : launcher->Balls()) {
        Ball* ball = ref.get();
        // A reference that yields no ball is left out, so `balls` can be shorter than the
        // launcher's own list.
        if (!ball) continue;
        balls.push_back({{"name", ball->name()},
                         {"pos", Point(ball->transform().position())},
                         {"inFlight", ball->isthrow},
                         {"shown", ball->IsSpriteShown()},
                         {"damage", ball->Damage()}});
    }
    const GameManager* gm = GameManager::Instance();
    const eng::Vec2 direction = launcher->LaunchDirection();
    // Null while the keys are not aiming, since an angle of 0 could be a real aim.
    const nlohmann::json keyAim = launcher->IsKeyAiming() ? nlohmann::json(launcher->KeyAimAngle()) : nullptr;
    const bool aimLine = launcher->launchPreview && launcher->launchPreview->IsLineShown();
    // `ready` is the launcher's own view, `validPlay` the game manager's; without a manager the
    // second repeats the first. `launchDirection` gets a z of 0 only so that `Point` can round it.
    return {{"launcher",
             {{"pos", Point(launcher->transform().position())},
              {"ready", launcher->IsReadyToLaunch()},
              {"validPlay", gm ? gm->CheckValidPlay() : launcher->IsReadyToLaunch()},
              {"ballsReady", launcher->BallsReady()},
              {"aimLine", aimLine},
              {"keyAim", keyAim},
              {"launchDirection", Point({direction.x, direction.y, 0})},
              {"timeScale", eng::Time::timeScale()},
              {"paused", eng::Time::paused()},
              {"balls", std::move(balls)}}}};
}

nlohmann::json DumpBoard(const Constelation* board, const ObstaclesSpawner* spawner) {
    if (!board) return {{"board", nullptr}};
    nlohmann::json rows = nlohmann::json::array();
    nlohmann::json freed = nlohmann::json::array();
    for (const auto& [row, blocks] : board->ListBlockActive()) {
        nlohmann::json list = nlohmann::json::array();
        for (const eng::Ref<Block>& ref : blocks) {
            const Block* block = ref.get();
            if (!block) continue;
            // Destroyed blocks can still be in the active lists. A destroyed star goes to
            // `freedStars` by its cell and any other destroyed block is dropped. A row with a
            // 5-point block, a destroyed star and a destroyed plain block thus gives one entry in
            // `blocks` and one in `freedStars`.
            if (block->IsDestroy()) {
                if (block->IsStar()) freed.push_back(block->posCell);
                continue;
            }
            list.push_back({{"cell", block->posCell},
                            {"hp", block->HealthPoints()},
                            {"star", block->IsStar()},
                            {"pos", Point(block->transform().position())}});
        }
        // Added even when its blocks are all gone, so a row may show an empty list.
        rows.push_back({{"row", row}, {"blocks", std::move(list)}});
    }
    const GameManager* gm = GameManager::Instance();
    // Without a manager `blocksLeft` is 0, so that number alone does not prove a cleared board.
    // Without a spawner both obstacle lists are empty.
    return {
        {"board",
         {{"pos", Point(board->transform().position())},
          {"turn", board->NTurn()},
          {"busy", board->InInitialRows()},
          {"blocksLeft", gm ? gm->BlockLeft() : 0},
          {"rows", std::move(rows)},
          {"freedStars", std::move(freed)},
          {"obstacles", Obstacles(spawner ? spawner->ObstaclesOnField() : std::vector<Obstacule*>{})},
          {"containers", Obstacles(spawner ? spawner->ContainersOnField() : std::vector<Obstacule*>{})}}}};
}

// The dumps keep a reference to `world`, so it must be alive whenever the driver runs one of them.
void RegisterGameDumps(TestDriver& driver, const eng::World& world) {
    // Answers "not ready" when there is no manager, unlike `validPlay` in the launcher's dump,
    // which then falls back on the launcher.
    driver.SetReadyProbe([] {
        const GameManager* gm = GameManager::Instance();
        return gm && gm->CheckValidPlay();
    });
    driver.RegisterDump("launcher",
                        [&world] { return DumpLauncher(world.FindObjectOfType<BallLauncher>(true)); });
    driver.RegisterDump("board", [&world] {
        return DumpBoard(world.FindObjectOfType<Constelation>(true),
                         world.FindObjectOfType<ObstaclesSpawner>(true));
    });
}

}  // namespace sv
