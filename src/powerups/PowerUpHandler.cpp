/*
 * Runs a power-up's button: a press is checked, spends one use, tells the listeners the new count
 * and then starts the derived class's effect. The count drives both the label and whether the
 * button can be pressed. Awake settles the count before the first refresh, while enabling and
 * disabling hook and unhook the two button callbacks and then hand over to the derived class.
 */
#include "powerups/PowerUpHandler.h"

#include "audio/SoundManager.h"
#include "data/GameSettingManager.h"
#include "data/PowerUpStateData.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/GameManager.h"
#include "powerups/PowerUpManager.h"
#include "ui/RefusedPressHint.h"

namespace sv {

// Debug mode's 99 is set before the refresh, so the label starts at x99. The count is written
// directly, without raising OnUpdatePowerUpCountLeft.
void PowerUpHandler::Awake() {
    if (auto* settings = GameSettingManager::Instance(); settings && settings->DebugMode())
        powerUpCountLeft = 99;
    UpdateButtonAndCounterText();
    OnAwake();
}

void PowerUpHandler::OnEnable() {
    if (btnActive) {
        btnActive->onClick.Add(this, &PowerUpHandler::OnPressButton);
        btnActive->onRefused.Add(this, &PowerUpHandler::OnRefusedPress);
    }
    OnEnabled();
}

void PowerUpHandler::OnDisable() {
    if (btnActive) {
        btnActive->onClick.Remove(this, &PowerUpHandler::OnPressButton);
        btnActive->onRefused.Remove(this, &PowerUpHandler::OnRefusedPress);
    }
    OnDisabled();
}

void PowerUpHandler::OnPressButton() {
    // Only when the player could shoot, and never while rows are being removed: a second removal
    // would pick the same lowest row.
    if (const GameManager* gm = GameManager::Instance(); gm && !gm->CheckValidPlay()) return;
    if (const PowerUpManager* inventory = PowerUpManager::Instance();
        inventory && inventory->IsRemovingRows())
        return;
    if (powerUpCountLeft <= 0) return;
    if (!CanActivate()) {
        if (eng::Button* button = btnActive.get()) RefusedPressHint::On(*button)->Show(RefusalHint());
        return;
    }
    // The use is spent and announced before the effect runs: with 3 left, the label turns to x2
    // and the listeners receive 2, then Activate starts. This method leaves the button off even
    // with uses left; UpdateButtonAndCounterText turns it back on.
    --powerUpCountLeft;
    if (btnActive) btnActive->interactable = false;
    if (auto* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
    if (txtCountValue) txtCountValue->text = eng::Format("x{0}", powerUpCountLeft);
    OnUpdatePowerUpCountLeft.Invoke(type, powerUpCountLeft);
    Activate();
}

void PowerUpHandler::OnRefusedPress() {
    eng::Button* button = btnActive.get();
    if (!button) return;
    if (const GameManager* gm = GameManager::Instance(); gm && !gm->CheckValidPlay()) return;
    if (powerUpCountLeft <= 0) {
        RefusedPressHint::On(*button)->Show(HINT_NO_USES);
    } else if (!CanActivate()) {
        RefusedPressHint::On(*button)->Show(RefusalHint());
    }
    // Otherwise it is switched off while its effect runs: nothing to say.
}

void PowerUpHandler::AddMoreUses(int value) {
    powerUpCountLeft = PowerUpStateData::AddCount(powerUpCountLeft, value);
    OnUpdatePowerUpCountLeft.Invoke(type, powerUpCountLeft);
    // Besides the label, this makes the button pressable again once the count is above zero.
    UpdateButtonAndCounterText();
}

void PowerUpHandler::UpdateButtonAndCounterText() {
    if (txtCountValue) txtCountValue->text = eng::Format("x{0}", powerUpCountLeft);
    if (btnActive) btnActive->interactable = powerUpCountLeft > 0;
}

}  // namespace sv
