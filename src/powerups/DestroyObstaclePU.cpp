/*
 * Ties the obstacle destroyer's button to the turn cycle: every PostTurnStart reads the spawner's
 * active count again and either dims the button or hands it back to the uses left. A press passes
 * through the base handler, which asks CanActivate for the same count before Activate starts the
 * clearing.
 */
#include "powerups/DestroyObstaclePU.h"

#include "core/Events.h"
#include "engine/ui/Button.h"
#include "gameplay/GameManager.h"
#include "obstacles/ObstaclesSpawner.h"

namespace sv {
namespace {

ObstaclesSpawner* Spawner() {
    auto* gm = GameManager::Instance();
    return gm ? gm->ObsSpawner() : nullptr;
}

}  // namespace

void DestroyObstaclePU::OnEnabled() {
    Events::PostTurnStart.Add(this, &DestroyObstaclePU::CheckObstacleInGame);
}

void DestroyObstaclePU::OnDisabled() {
    Events::PostTurnStart.Remove(this, &DestroyObstaclePU::CheckObstacleInGame);
}

void DestroyObstaclePU::CheckObstacleInGame() {
    ObstaclesSpawner* spawner = Spawner();
    // A missing spawner counts as a board without obstacles.
    if (!spawner || spawner->GetObstacleActiveCount() <= 0) {
        if (btnActive) btnActive->interactable = false;
        return;
    }
    UpdateButtonAndCounterText();
}

bool DestroyObstaclePU::CanActivate() const {
    ObstaclesSpawner* spawner = Spawner();
    return spawner && spawner->GetObstacleActiveCount() > 0;
}

void DestroyObstaclePU::Activate() {
    if (ObstaclesSpawner* spawner = Spawner()) spawner->ClearAllObstacule(true, CLEAR_DELAY);
}

}  // namespace sv
