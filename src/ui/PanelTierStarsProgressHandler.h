#pragma once
// The star tier bar of the level complete screen. The player's total of stars walks through the
// configured bars; the game credits the marks a won level passes when it stores the result, and the
// bar only shows them, filling past each with the mark's unlock animation. A full bar fades out,
// the next one fades in and the rest of the stars fill it; after the last bar the first comes round again.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Tween.h"
#include "ui/PairIconReward.h"
#include "ui/StarsTiersConfigSO.h"

namespace eng {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace eng

namespace sv {

class TierStarHandler;

class PanelTierStarsProgressHandler : public eng::Component {
  public:
    /// Seconds: fade-out of the panel before the next bar.
    float switchBarFadeOut = 0.25f;
    /// Seconds: fade-in of the panel with the next bar.
    float switchBarFadeIn = 0.25f;
    /// Seconds: wait before a bar starts filling.
    float delayFillBar = 1;
    /// Seconds: wait after a full bar before the fade-out.
    float delayNewFillBar = 2;
    /// Seconds: duration of one fill.
    float timeFillBar = 1;
    /// Curve of the fill.
    eng::Ease tweenFillBar = eng::Ease::OutCubic;
    /// Icon of each reward kind.
    std::vector<PairIconReward> iconRewardConfig;
    /// The bars: the game's own (GameManager::tierConfig), whose marks it credits at the win.
    StarsTiersConfigSO tierConfig;
    /// Template of a mark; copies are made under rectBaseBar, whose left end is x = 0 of the marks.
    eng::Prefab<TierStarHandler> tierPrefab;
    /// The empty bar: its width is a whole bar.
    eng::Ref<eng::RectTransform> rectBaseBar;
    /// The filled part (anchored at the bar's left end); its width is animated.
    eng::Ref<eng::RectTransform> rectFillBar;
    /// "{0} / {1}": the stars owned as far as the bar has filled, and the total at which the next
    /// reward comes; it counts up with the fill.
    eng::Ref<eng::Text> txtStarsCount;

    /// Shows the progress of this play's gain; OnEndAnimation is called once, when the whole
    /// sequence (over as many bars as it takes) has ended. It grants nothing.
    void Show(int starsGain, std::function<void()> OnEndAnimation);

    int CurrentPlayerStars() const { return currentPlayerStars; }
    int StarsExcess() const { return starsExcess; }
    const std::vector<eng::Ref<TierStarHandler>>& ListTiersHandlers() const { return listTiersHandlers; }

    void Awake() override;
    void OnDisable() override;

  private:
    void StartFillBar(float startX, float targetX, std::function<void()> onEnd);
    void OnUpdateBarWidth(float w);
    void BuildTier(const StarTierData& tier, const StarTierData& lastTier, float currentPosX, float maxSize);
    void EndOfFill(int starsGain, std::function<void()> OnEndAnimation);
    void NewCicleFillBar(int starGainLeft, std::function<void()> OnEndAnimation);
    void SetAlpha(float alpha);
    void UpdateStarsCount(float w);

    eng::Ref<eng::CanvasGroup> canvasGp;
    std::vector<eng::Ref<TierStarHandler>> listTiersHandlers;
    int currentPlayerStars = 0;
    int starsExcess = -1;
    int tweenBarId = -1;
    // The bar on screen: the total of stars at its start, its length and its width, for the figures.
    int barStartStars = 0, barLength = 1;
    float barWidth = 0;
};

}  // namespace sv
