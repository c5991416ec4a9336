/*
 * Holds the scene's power-ups together and keeps their counts in step with the player's save.
 * Waking resets the effects, loads the saved counts and then starts listening, in that order; from
 * then on each reported count is compared with the last one in shownCounts and the difference goes
 * to the save manager. Completing a level and claiming a reward arrive as events hooked up while
 * the component is enabled. Calls by type go through GetPowerUp and do nothing when the scene has
 * no such power-up, except for credits, which can still reach the save.
 */
#include "powerups/PowerUpManager.h"

#include <algorithm>

#include "core/Events.h"
#include "data/GameSettingManager.h"
#include "data/LoadSaveManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameManager.h"
#include "powerups/DestroyRowPU.h"
#include "powerups/PowerUpClaimHandler.h"
#include "powerups/PowerUpHandler.h"

namespace sv {
namespace {

// Without a settings manager the mode counts as Normal.
bool InNormalMode() {
    const auto* settings = GameSettingManager::Instance();
    return !settings || settings->CurrentMode() == GameMode::Normal;
}

}  // namespace

void PowerUpManager::OnAwake() {
    ResetStatePowerUps();
    if (!InNormalMode()) return;
    LoadPlayerPowerUps();
    // Debug mode's 99 free uses must never reach the save.
    if (auto* settings = GameSettingManager::Instance(); settings && settings->DebugMode()) return;
    recordsCounts = true;
    // Subscribed after loading, so the loading itself is not written back.
    for (auto& powerUp : powerUps) {
        if (!powerUp) continue;
        // The loaded count is the baseline for the first difference. Without it the map would
        // start at 0 and the whole loaded amount would be recorded as newly earned.
        shownCounts[powerUp->Type()] = powerUp->PowerUpCountLeft();
        powerUp->OnUpdatePowerUpCountLeft.Add(this, &PowerUpManager::OnUpdatePowerUpValue);
    }
}

void PowerUpManager::OnEnable() {
    Events::OnCompleteLevel.Add(this, &PowerUpManager::ResetStatePowerUps);
    if (auto* claim = PowerUpClaim())
        claim->OnClaimPowerUp.Add(this, &PowerUpManager::PowerUpClaim_OnClaimPowerUp);
}

void PowerUpManager::OnDisable() {
    Events::OnCompleteLevel.Remove(this, &PowerUpManager::ResetStatePowerUps);
    if (auto* claim = PowerUpClaim())
        claim->OnClaimPowerUp.Remove(this, &PowerUpManager::PowerUpClaim_OnClaimPowerUp);
}

PowerUpClaimHandler* PowerUpManager::PowerUpClaim() const {
    return PowerUpClaimHandler::Instance();
}

PowerUpHandler* PowerUpManager::GetPowerUp(PowerUpType type) const {
    for (const auto& powerUp : powerUps)
        if (powerUp && powerUp->Type() == type) return powerUp.get();
    return nullptr;
}

void PowerUpManager::IncrementPowerUpsValue(PowerUpType type, int valuePlus) {
    if (auto* powerUp = GetPowerUp(type)) powerUp->AddMoreUses(valuePlus);
}

void PowerUpManager::CreditPowerUps(PowerUpType type, int valuePlus) {
    if (type == PowerUpType::Unknown || valuePlus <= 0) return;
    PowerUpHandler* powerUp = GetPowerUp(type);
    // When counts are recorded, this call already reaches the save through OnUpdatePowerUpValue,
    // so adding the uses again below would credit them twice.
    if (powerUp) powerUp->AddMoreUses(valuePlus);
    // A recorded power-up has just written its new count; otherwise the record takes the uses itself.
    if (!InNormalMode() || (recordsCounts && powerUp)) return;
    if (auto* save = LoadSaveManager::Instance()) save->AddPowerUps(type, valuePlus);
}

void PowerUpManager::ActivePowerUp(PowerUpType type) {
    if (auto* powerUp = GetPowerUp(type)) powerUp->Activate();
}

void PowerUpManager::ResetPowerUp(PowerUpType type) {
    if (auto* powerUp = GetPowerUp(type)) powerUp->Reset();
}

void PowerUpManager::ResetPowerUps() {
    for (auto& powerUp : powerUps)
        if (powerUp) powerUp->Reset();
}

void PowerUpManager::ShowPanel(bool isPlaying) {
    if (panelReturnBalls) panelReturnBalls->SetEnabled(isPlaying);
    if (panelPowerUps) panelPowerUps->SetEnabled(!isPlaying);
}

void PowerUpManager::RemoveRow(int countDestroy, std::function<void()> onFinish) {
    for (auto& powerUp : powerUps)
        if (auto* rowDestroyer = dynamic_cast<DestroyRowPU*>(powerUp.get())) {
            // The callback is moved away here, which is why the method returns at once: the
            // fallback below must not run it as well.
            rowDestroyer->CustomActivate(countDestroy, std::move(onFinish));
            return;
        }
    eng::LogWarning("PowerUpManager: no row destroyer in the scene; the continue clears no rows");
    if (onFinish) onFinish();
}

bool PowerUpManager::IsRemovingRows() const {
    return std::any_of(powerUps.begin(), powerUps.end(), [](const eng::Ref<PowerUpHandler>& powerUp) {
        auto* rowDestroyer = dynamic_cast<const DestroyRowPU*>(powerUp.get());
        return rowDestroyer && rowDestroyer->IsRemovingRows();
    });
}

void PowerUpManager::UpdateEnableButtons(bool isEnable) {
    // This switches the button component itself, apart from the interactable flag that each
    // handler derives from its count.
    for (auto& powerUp : powerUps)
        if (powerUp && powerUp->BtnActive()) powerUp->BtnActive()->SetEnabled(isEnable);
}

void PowerUpManager::ResetStatePowerUps() {
    UpdateEnableButtons(false);
    // Without a game manager or a board no callback is registered, and the buttons stay switched
    // off as far as this method goes.
    auto* gm = GameManager::Instance();
    if (Constelation* board = gm ? gm->constelation.get() : nullptr)
        board->OnInitialRowsEndTrigger.Add(this, [this] { UpdateEnableButtons(true); });
    ResetPowerUps();
}

void PowerUpManager::LoadPlayerPowerUps() {
    auto* save = LoadSaveManager::Instance();
    if (!save) return;
    for (const PowerUpStateData& entry : save->CurrentPlayerData().powerUpsRemaining) {
        // A hand-edited save may hold negative counts; they would eat later rewards.
        if (entry.type == PowerUpType::Unknown || entry.count <= 0) continue;
        // The saved count is added to what the power-up already holds, so a second load would
        // double it.
        IncrementPowerUpsValue(entry.type, entry.count);
    }
}

void PowerUpManager::OnUpdatePowerUpValue(PowerUpType type, int count) {
    // The record changes by what was spent or earned, not to this scene's count: uses another copy
    // of the game recorded meanwhile stay.
    int& shown = shownCounts[type];
    // A drop from 4 to 3 passes on -1, and a reward that lifts 3 to 5 passes on 2.
    const int delta = count - shown;
    shown = count;
    if (auto* save = LoadSaveManager::Instance()) save->AddPowerUps(type, delta);
}

void PowerUpManager::PowerUpClaim_OnClaimPowerUp(PowerUpClaimData data, bool isViewAds) {
    IncrementPowerUpsValue(data.type, isViewAds ? data.claimAdsAdd : data.claimAdd);
}

}  // namespace sv
