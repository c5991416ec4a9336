/*
 * Removes the lowest rows one at a time in coroutines: StartRemoval launches a loop that awaits
 * one effect-and-removal step per row before the next begins. The handles it keeps let
 * IsRemovingRows report a removal that is still running. A press removes ROW_DESTROY rows and then
 * refreshes the button, while CustomActivate brings its own count and callback.
 */
#include "powerups/DestroyRowPU.h"

#include <algorithm>

#include "audio/FxManager.h"
#include "audio/SoundManager.h"
#include "engine/render/CameraShaker.h"
#include "gameplay/Block.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameManager.h"

namespace sv {
namespace {

Constelation* Board() {
    auto* gm = GameManager::Instance();
    return gm ? gm->constelation.get() : nullptr;
}

}  // namespace

bool DestroyRowPU::CanActivate() const {
    Constelation* board = Board();
    Block* lowest = nullptr;
    return board && board->GetIndexLowerRow(lowest) >= 0;
}

void DestroyRowPU::Activate() {
    StartRemoval(ROW_DESTROY, [this] { UpdateButtonAndCounterText(); });
}

void DestroyRowPU::CustomActivate(int RowToDestroy, std::function<void()> onFinish) {
    StartRemoval(RowToDestroy, std::move(onFinish));
}

void DestroyRowPU::StartRemoval(int countDestroy, std::function<void()> onFinish) {
    // Finished handles are dropped at the next start, so the list does not grow with each use.
    std::erase_if(removals, [](const eng::RoutineHandle& h) { return !h.IsRunning(); });
    eng::RoutineHandle removal = StartCoroutine(RemoveRowManualRutine(countDestroy, std::move(onFinish)));
    // A routine that is already over when StartCoroutine returns is not kept.
    if (removal.IsRunning()) removals.push_back(removal);
}

bool DestroyRowPU::IsRemovingRows() const {
    return std::any_of(removals.begin(), removals.end(),
                       [](const eng::RoutineHandle& h) { return h.IsRunning(); });
}

eng::Routine DestroyRowPU::RemoveRowManualRutine(int countDestroy, std::function<void()> onFinish) {
    // Each step looks up the lowest row afresh. Once no row is left, the remaining steps return at
    // once and onFinish still runs.
    for (int i = 0; i < countDestroy; ++i) co_await DestroyBlockDelay();
    if (onFinish) onFinish();
}

eng::Routine DestroyRowPU::DestroyBlockDelay() {
    Constelation* board = Board();
    Block* lowest = nullptr;
    int index = board ? board->GetIndexLowerRow(lowest) : -1;
    if (index < 0 || !lowest) co_return;
    FxManager* fx = FxManager::Instance();
    const float effectTime =
        fx ? fx->PlayFx(FxManager::TypeFx::PU_DESTROY_ROW, {0, lowest->transform().position().y, 0}) : 0;
    if (auto* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PU_ACTIVE_DESTROY_ROW);
    if (auto* shaker = eng::CameraShaker::Instance()) shaker->ShakeOnce(magnitud, roughness, fadeIn, fadeOut);
    co_await eng::WaitForSeconds{effectTime};
    // Fetched again because the board may have gone during the wait; the row index is still the
    // one chosen before it.
    board = Board();
    if (!board) co_return;
    co_await board->RemoveRowPowerUp(index, nullptr);
}

}  // namespace sv
