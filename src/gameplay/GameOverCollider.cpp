/*
 * Turns the trigger contacts of tagged blocks into a running count, a last-event flag and two
 * callbacks, all paused during a game over.
 */
#include "gameplay/GameOverCollider.h"

#include "core/Events.h"
#include "core/Tags.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Block.h"
#include "gameplay/GameManager.h"

namespace sv {
namespace {

/// The block behind a collider, unless the game is over (until a continue has cleared its rows).
Block* CountedBlock(eng::Collider2D* other) {
    // An exit during the game over is not subtracted, so the count can go stale until OnContinue
    // zeroes it.
    if (auto* gm = GameManager::Instance(); gm && gm->IsGameOver()) return nullptr;
    if (!other || !other->gameObject()->CompareTag(Tags::BLOCK)) return nullptr;
    return other->gameObject()->GetComponent<Block>();
}

}  // namespace

void GameOverCollider::OnEnable() {
    Events::OnContinue.Add(this, &GameOverCollider::ResetBlockEntersCount);
}

void GameOverCollider::OnDisable() {
    Events::OnContinue.Remove(this, &GameOverCollider::ResetBlockEntersCount);
}

void GameOverCollider::ResetBlockEntersCount() {
    // Blocks still inside are forgotten, so a later counted exit takes the count to -1.
    blockEnters = 0;
}

void GameOverCollider::OnTriggerEnter2D(eng::Collider2D* other) {
    Block* block = CountedBlock(other);
    if (!block) return;
    isBlockEnter = true;
    ++blockEnters;
    OnTriggerBlock.Invoke(block);
}

void GameOverCollider::OnTriggerExit2D(eng::Collider2D* other) {
    Block* block = CountedBlock(other);
    if (!block) return;
    // Two entries and one exit leave this false with blockEnters at 1.
    isBlockEnter = false;
    --blockEnters;
    OnBlockLeave.Invoke(block);
}

}  // namespace sv
