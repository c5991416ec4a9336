#pragma once
// The power-up inventory of the gameplay scene: finds a power-up by its type, adds uses, runs or
// resets its effect, switches the buttons with the phases of a level and swaps the power-up panel
// for the in-flight panel during a volley. In Normal mode the counts come from the player's save
// record and every change is written back into it (the file itself is written on pause and quit);
// in debug mode the counts, with their free uses, are never written back.
#include <functional>
#include <map>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "powerups/PowerUpClaimData.h"
#include "powerups/PowerUpType.h"

namespace eng {
class Canvas;
}

namespace sv {

class PowerUpClaimHandler;
class PowerUpHandler;

class PowerUpManager : public Singleton<PowerUpManager> {
  public:
    /// The power-ups of the scene; lookups by type take the first of that type.
    std::vector<eng::Ref<PowerUpHandler>> powerUps;
    /// Shown while a volley is in flight (with the recall button).
    eng::Ref<eng::Canvas> panelReturnBalls;
    /// The power-up buttons, shown between volleys.
    eng::Ref<eng::Canvas> panelPowerUps;

    /// The first power-up of that type, or null.
    PowerUpHandler* GetPowerUp(PowerUpType type) const;
    /// Adds uses to the first power-up of that type; nothing when there is none.
    void IncrementPowerUpsValue(PowerUpType type, int valuePlus);
    /// Adds uses the player has earned for good (a level's reward, a star tier mark): in Normal mode
    /// they reach the save record even when the inventory does not record its counts (debug mode).
    void CreditPowerUps(PowerUpType type, int valuePlus);
    /// Runs the effect of the first power-up of that type without spending a use.
    void ActivePowerUp(PowerUpType type);
    /// Resets the first power-up of that type.
    void ResetPowerUp(PowerUpType type);
    void ResetPowerUps();
    /// The in-flight panel while `isPlaying`, the power-up panel otherwise.
    void ShowPanel(bool isPlaying);
    /// Clears that many lowest rows through the row destroyer, then calls onFinish (always, so a
    /// continue resumes play even without a row destroyer in the scene).
    void RemoveRow(int countDestroy, std::function<void()> onFinish);
    /// The row destroyer is removing rows (after a press or for a continue).
    bool IsRemovingRows() const;
    /// Switches every power-up's button component on or off.
    void UpdateEnableButtons(bool isEnable);
    /// The claim popup of the scene, or null.
    PowerUpClaimHandler* PowerUpClaim() const;

    /// Buttons off until the board's first rows are in place; every effect reset.
    void ResetStatePowerUps();
    /// Adds the save record's counts to the power-ups.
    void LoadPlayerPowerUps();
    /// Records a power-up's change of count in the save record (by the amount spent or earned).
    void OnUpdatePowerUpValue(PowerUpType type, int count);
    void PowerUpClaim_OnClaimPowerUp(PowerUpClaimData data, bool isViewAds);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnAwake() override;

  private:
    /// Every count change is written into the save record (Normal mode, not debug mode).
    bool recordsCounts = false;
    /// Each recorded power-up's count as last reported, so that a change is recorded as its amount.
    std::map<PowerUpType, int> shownCounts;
};

}  // namespace sv
