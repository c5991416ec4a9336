#pragma once
// The popup that grants new uses of a power-up, in two steps: a reward image with a tap-to-reward
// button, then the power-up's icon, name, description and amount with a claim button. Claiming
// raises OnClaimPowerUp (the inventory adds the uses) and closes the popup; a level's reward was
// credited when the level was won, so claiming it only closes the popup. Its one-shot
// OnCloseTrigger lets the level's wind-up go on. The back key presses the current step's button.
#include <string_view>
#include <vector>

#include "core/IOverlayCanvas.h"
#include "core/Singleton.h"
#include "engine/core/CallbackList.h"
#include "engine/scene/Object.h"
#include "powerups/PowerUpClaimConfigSO.h"
#include "powerups/PowerUpClaimData.h"
#include "powerups/PowerUpDataConfigSO.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace eng

namespace sv {

class PowerUpClaimHandler : public Singleton<PowerUpClaimHandler>, public IOverlayCanvas {
  public:
    /// Key of a claim button for the alternative amount; no button of the popup uses it.
    static constexpr std::string_view TEXT_LOC_CLAIM = "gp_powerup_claim_ads_button";

    /// Icons and localization keys per power-up.
    PowerUpDataConfigSO powerUpsDataConfig;
    /// The Endless-mode reward table.
    PowerUpClaimConfigSO powerUpClaimConfig;
    eng::Ref<eng::Button> btnClaim;
    /// Every image that shows the power-up's icon.
    std::vector<eng::Ref<eng::Image>> iconsPowerUp;
    eng::Ref<eng::Text> txtNamePowerUp;
    eng::Ref<eng::Text> txtDescriptionPowerUp;
    /// Seconds of the popup's fades and of the reveal.
    float fadeTime = 0.5f;
    /// The amount, "+{0}".
    eng::Ref<eng::Text> txtBaseAddValue;
    eng::Ref<eng::Button> btnTapToReward;
    /// The second step: details and claim button.
    eng::Ref<eng::CanvasGroup> canvasGpPopUpReward;
    /// The popup's card, without the dark backdrop: on closing it fades first, and the backdrop
    /// after it, while whatever comes next (the level complete screen) fades in over the dark.
    eng::Ref<eng::CanvasGroup> canvasGpCard;
    /// The first step's reward image.
    eng::Ref<eng::CanvasGroup> canvasGpRewardImage;

    /// Raised with the reward and false (the claim button's amount) when the player claims a reward
    /// that is not yet the player's (not for a level's reward, credited when the level was won).
    eng::CallbackList<PowerUpClaimData, bool> OnClaimPowerUp =
        eng::CallbackList<PowerUpClaimData, bool>::WithNoOp();
    /// Raised once when the popup has closed, then emptied.
    eng::CallbackList<> OnCloseTrigger;

    bool IsShowRewardLevel() const { return isShowRewardLevel; }
    bool IsShowingPowerUp() const { return isShowingPowerUp; }
    const PowerUpClaimData& CurrentPowerUpDrop() const { return currentPowerUpDrop; }

    /// Normal mode, first completion of a level: shows the level's reward, already credited to the
    /// player when the level was won; false when it has none.
    bool ShowPopupClaimLevelReward();
    /// Endless mode, after each level: shows a reward drawn from the table; false when none is drawn.
    bool ShowPopupClaim();
    /// Shows the popup for a reward that claiming grants (always true).
    bool ShowPopupClaim(const PowerUpClaimData& claimPU);
    void ActionOnCanvas() override;

    void OnTapToReward();
    void OnClaim();

  protected:
    void OnAwake() override;

  private:
    void UpdateDetailPowerUp();
    void Hide();
    void OnClose();

    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGp;
    PowerUpClaimData currentPowerUpDrop;
    bool isShowRewardLevel = false;
    bool isShowingPowerUp = false;
    /// The reward shown is already the player's: claiming it grants nothing.
    bool isRewardCredited = false;
    int fadeTweenId = -1;
};

}  // namespace sv
