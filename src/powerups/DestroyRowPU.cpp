#include "powerups/DestroyRowPU.h"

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
    StartCoroutine(RemoveRowManualRutine(ROW_DESTROY, [this] { UpdateButtonAndCounterText(); }));
}

void DestroyRowPU::CustomActivate(int RowToDestroy, std::function<void()> onFinish) {
    StartCoroutine(RemoveRowManualRutine(RowToDestroy, std::move(onFinish)));
}

eng::Routine DestroyRowPU::RemoveRowManualRutine(int countDestroy, std::function<void()> onFinish) {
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
    board = Board();
    if (!board) co_return;
    co_await board->RemoveRowPowerUp(index, nullptr);
}

}  // namespace sv
