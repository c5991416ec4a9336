/*
 * Runs the claim popup as a small state machine over canvas groups, buttons and tweens. Showing it
 * stores the reward, resets both steps and starts the fade-in; OnTapToReward reveals the details,
 * and OnClaim starts the closing fade and raises OnClaimPowerUp unless the reward is already
 * credited. When that fade completes, OnClose removes the overlay and fires OnCloseTrigger. The
 * opening, card and backdrop fades share fadeTweenId, so that a new showing or closing can cancel
 * the fade before it.
 */
#include "powerups/PowerUpClaimHandler.h"

#include "audio/SoundManager.h"
#include "core/SceneController.h"
#include "data/GameSettingManager.h"
#include "data/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"

namespace sv {
namespace {

void PlayButtonSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
}

// A group that is not interactable stops blocking raycasts too, so the hidden second step does not
// catch presses meant for the first.
void SetGroup(eng::CanvasGroup* group, float alpha, bool interactable) {
    if (!group) return;
    group->alpha = alpha;
    group->interactable = interactable;
    group->blocksRaycasts = interactable;
}

}  // namespace

void PowerUpClaimHandler::OnAwake() {
    canvas = GetComponent<eng::Canvas>();
    canvasGp = GetComponent<eng::CanvasGroup>();
    if (btnClaim) btnClaim->onClick.Add(this, &PowerUpClaimHandler::OnClaim);
    if (btnTapToReward) btnTapToReward->onClick.Add(this, &PowerUpClaimHandler::OnTapToReward);
    if (canvas) canvas->SetEnabled(false);
    if (canvasGp) canvasGp->alpha = 0;
}

bool PowerUpClaimHandler::ShowPopupClaimLevelReward() {
    auto* settings = GameSettingManager::Instance();
    if (!settings) return false;
    const RewardPowerUp& reward = settings->CurrentLevelSelect().reward;
    if (reward.type == PowerUpType::Unknown) return false;
    if (auto* scene = SceneController::Instance()) scene->AddOverlay(this);
    PowerUpClaimData data;
    data.type = reward.type;
    data.claimAdd = reward.count;
    data.claimAdsAdd = reward.adsCount;
    ShowPopupClaim(data);
    // Set after ShowPopupClaim, which clears the flag. Set before it, the flag would be lost and
    // claiming would grant the level's reward a second time.
    isRewardCredited = true;
    return true;
}

bool PowerUpClaimHandler::ShowPopupClaim() {
    std::optional<PowerUpClaimData> drop = powerUpClaimConfig.GetPowerUpClaim();
    if (!drop) {
        eng::LogWarning("No se retorno powerup para recompensa.");
        return false;
    }
    if (auto* scene = SceneController::Instance()) scene->AddOverlay(this);
    return ShowPopupClaim(*drop);
}

// Does not register the overlay itself; the two methods above do that before they call it.
bool PowerUpClaimHandler::ShowPopupClaim(const PowerUpClaimData& claimPU) {
    if (canvasGpRewardImage) canvasGpRewardImage->alpha = 1;
    SetGroup(canvasGpPopUpReward.get(), 0, false);
    if (btnTapToReward) btnTapToReward->interactable = true;
    isShowRewardLevel = true;
    isRewardCredited = false;
    // Every popup starts at its first step, so the back key reveals a reward before it claims it.
    isShowingPowerUp = false;
    if (btnClaim) btnClaim->interactable = true;
    currentPowerUpDrop = claimPU;
    if (canvasGpCard) canvasGpCard->alpha = 1;
    if (canvas) canvas->SetEnabled(true);
    // A closing fade may still be running from the previous showing. Left alive, its completion
    // would run OnClose or switch the canvas off under the new popup.
    eng::Tweens().Cancel(fadeTweenId);
    if (canvasGp) {
        canvasGp->alpha = 0;
        eng::Ref<eng::CanvasGroup> group = canvasGp;
        fadeTweenId = eng::Tweens()
                          .Value(gameObject(), 0, 1, fadeTime)
                          .OnUpdate([group](float a) {
                              if (group) group->alpha = a;
                          })
                          .id();
    }
    UpdateDetailPowerUp();
    if (txtBaseAddValue) txtBaseAddValue->text = eng::Format("+{0}", currentPowerUpDrop.claimAdd);
    return true;
}

void PowerUpClaimHandler::UpdateDetailPowerUp() {
    // With no icon images, or no record for the type, the name and description keep their earlier
    // text; the amount is set by the caller either way.
    if (iconsPowerUp.empty()) return;
    const PowerUpData* data = powerUpsDataConfig.GetPowerUpData(currentPowerUpDrop.type);
    if (!data) return;
    for (auto& icon : iconsPowerUp)
        if (icon) icon->sprite = data->iconSprite;
    if (txtNamePowerUp) txtNamePowerUp->text = Localization::GetTextOrMarker(data->locKeyName);
    if (txtDescriptionPowerUp)
        txtDescriptionPowerUp->text = Localization::GetTextOrMarker(data->locKeyDescription);
}

void PowerUpClaimHandler::OnTapToReward() {
    PlayButtonSound();
    // Disabled so that a second tap cannot restart the reveal.
    if (btnTapToReward) btnTapToReward->interactable = false;
    // Interactable from alpha 0 on, so the step accepts input while it is still fading in.
    SetGroup(canvasGpPopUpReward.get(), 0, true);
    isShowingPowerUp = true;
    eng::Ref<eng::CanvasGroup> group = canvasGpPopUpReward;
    // This tween's id is not stored, because fadeTweenId may still belong to the opening fade.
    eng::Tweens().Value(gameObject(), 0, 1, fadeTime).OnUpdate([group](float a) {
        if (group) group->alpha = a;
    });
}

void PowerUpClaimHandler::OnClaim() {
    // Hide only starts the fade, so the reward is granted right away and OnCloseTrigger follows
    // when the fade completes.
    Hide();
    PlayButtonSound();
    if (!isRewardCredited) OnClaimPowerUp.Invoke(currentPowerUpDrop, false);
}

void PowerUpClaimHandler::Hide() {
    if (canvasGpRewardImage) canvasGpRewardImage->alpha = 0;
    // Disabled before the fade, so a second press cannot claim the reward again.
    if (btnClaim) btnClaim->interactable = false;
    eng::Tweens().Cancel(fadeTweenId);
    // With a card, only the card fades here and the backdrop waits for OnClose; without one, the
    // whole popup fades now.
    eng::Ref<eng::CanvasGroup> group = canvasGpCard ? canvasGpCard : canvasGp;
    fadeTweenId = eng::Tweens()
                      .Value(gameObject(), 1, 0, fadeTime)
                      .OnUpdate([group](float a) {
                          if (group) group->alpha = a;
                      })
                      .OnComplete([this] { OnClose(); })
                      .id();
}

void PowerUpClaimHandler::OnClose() {
    if (auto* scene = SceneController::Instance()) scene->RemoveOverlay(this);
    isShowRewardLevel = false;
    if (canvasGpCard && canvasGp) {
        // The card is gone; the backdrop goes now, as the next screen comes over it. A popup opened
        // again meanwhile cancels this fade.
        eng::Ref<eng::CanvasGroup> group = canvasGp;
        fadeTweenId = eng::Tweens()
                          .Value(gameObject(), canvasGp->alpha, 0, fadeTime)
                          .OnUpdate([group](float a) {
                              if (group) group->alpha = a;
                          })
                          .OnComplete([this] {
                              if (canvas) canvas->SetEnabled(false);
                          })
                          .id();
    } else if (canvas) {
        // Without both groups there is no separate backdrop fade to wait for, so the canvas goes
        // off now.
        canvas->SetEnabled(false);
    }
    if (OnCloseTrigger.Empty()) return;
    // Emptied before the handlers run: a handler that opens the popup again subscribes afresh.
    eng::CallbackList<> handlers = std::move(OnCloseTrigger);
    // A moved-from list has no promised contents, so it is emptied explicitly.
    OnCloseTrigger.Clear();
    handlers.Invoke();
}

void PowerUpClaimHandler::ActionOnCanvas() {
    eng::Button* button = isShowingPowerUp ? btnClaim.get() : btnTapToReward.get();
    if (button) button->Press();
}

}  // namespace sv
