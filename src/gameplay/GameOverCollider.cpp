#include "gameplay/GameOverCollider.h"

#include <algorithm>

#include "core/Events.h"
#include "core/Tags.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Block.h"
#include "gameplay/GameManager.h"

namespace sv {
namespace {

Block* BlockOf(eng::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(Tags::BLOCK)) return nullptr;
    return other->gameObject()->GetComponent<Block>();
}

bool IsGameOver() {
    auto* gm = GameManager::Instance();
    return gm && gm->IsGameOver();
}

bool IsGone(Block* block, eng::Collider2D* collider) {
    return !block || !collider || !collider->isActiveAndEnabled();
}

}  // namespace

void GameOverCollider::OnEnable() {
    Events::OnContinue.Add(this, &GameOverCollider::ResetBlockEntersCount);
}

void GameOverCollider::OnDisable() {
    Events::OnContinue.Remove(this, &GameOverCollider::ResetBlockEntersCount);
}

void GameOverCollider::ResetBlockEntersCount() {
    blockEnters = 0;
}

void GameOverCollider::OnTriggerEnter2D(eng::Collider2D* other) {
    Block* block = BlockOf(other);
    if (!block) return;
    if (Find(block) == inside.end()) inside.push_back({block, other});
    if (IsGameOver()) return;
    Enter(block);
}

void GameOverCollider::OnTriggerExit2D(eng::Collider2D* other) {
    Block* block = BlockOf(other);
    if (!block) return;
    auto it = Find(block);
    // An exit already reported for a deactivated block is not reported again.
    if (it == inside.end()) return;
    inside.erase(it);
    if (IsGameOver()) return;
    Leave(block);
}

std::vector<GameOverCollider::Inside>::iterator GameOverCollider::Find(Block* block) {
    return std::find_if(inside.begin(), inside.end(), [block](const Inside& i) { return i.block == block; });
}

void GameOverCollider::Enter(Block* block) {
    isBlockEnter = true;
    ++blockEnters;
    OnTriggerBlock.Invoke(block);
}

void GameOverCollider::Leave(Block* block) {
    isBlockEnter = false;
    --blockEnters;
    OnBlockLeave.Invoke(block);
}

void GameOverCollider::FixedUpdate() {
    ReportBlocksGone();
}

void GameOverCollider::LateUpdate() {
    ReportBlocksGone();
}

void GameOverCollider::ReportBlocksGone() {
    for (size_t i = 0; i < inside.size();) {
        Block* block = inside[i].block.get();
        if (!IsGone(block, inside[i].collider.get())) {
            ++i;
            continue;
        }
        inside.erase(inside.begin() + static_cast<std::ptrdiff_t>(i));
        if (block && !IsGameOver()) Leave(block);
    }
}

}  // namespace sv
