/*
 * Plays a star gain as one or more bar fills. Show places the player's total on a bar, starts the
 * fill and lays out that bar's marks; each step of the fill then updates the width, the figures
 * and the marks reached. When a fill ends, EndOfFill either calls the caller's callback or fades
 * to the next bar, where Show runs again with the stars left over. starsExcess carries that choice
 * from Show to EndOfFill, with -1 meaning that the bar was not filled to its end.
 */
#include "ui/PanelTierStarsProgressHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/LoadSaveManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"
#include "ui/TierStarHandler.h"

namespace sv {
namespace {

// The tolerance is a millionth of the larger value, so widths near 300 count as equal within about
// 0.0003. The tiny second bound keeps the limit above zero, so that 0 and 0 compare equal.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

void PanelTierStarsProgressHandler::Awake() {
    canvasGp = GetComponent<eng::CanvasGroup>();
    // Read as the scene starts, before this play's result is stored: the total before the play.
    if (auto* save = LoadSaveManager::Instance())
        currentPlayerStars = save->CurrentPlayerData().GetAllPlayerStars();
}

void PanelTierStarsProgressHandler::OnDisable() {
    if (tweenBarId >= 0 && eng::Tweens().IsTweening(tweenBarId)) eng::Tweens().Cancel(tweenBarId);
}

void PanelTierStarsProgressHandler::Show(int starsGain, std::function<void()> OnEndAnimation) {
    // Marks are locked and hidden rather than destroyed, which makes them free for BuildTier to
    // use again. This comes before the configuration check, so an unusable table leaves no old
    // marks on screen.
    for (auto& mark : listTiersHandlers)
        if (mark) {
            mark->SetUnlock(false);
            mark->gameObject()->SetActive(false);
        }
    starsExcess = -1;
    if (!tierConfig.IsUsable()) {
        if (OnEndAnimation) OnEndAnimation();
        return;
    }
    // The total goes in here; after the lookup, base is used as the position within the bar found,
    // and currentPlayerStars - base as the total at that bar's start.
    int base = currentPlayerStars;
    const TierPairData& bar = tierConfig.GetTierData(base);
    int finalStars = base + starsGain;

    const float width = rectBaseBar ? rectBaseBar->RectSize().x : 0;
    const int length = bar.Length();
    // On a bar of 10 with base 6, a gain of 7 makes 13: the fill stops at 10 and 3 are left over.
    // An exact fill leaves 0, which still differs from -1 and so brings up the next bar.
    if (finalStars >= length) {
        starsExcess = finalStars - length;
        finalStars = length;
    }
    // These three must be set before StartFillBar, whose first width update already computes the
    // figures from them.
    barStartStars = currentPlayerStars - base;
    barLength = length;
    barWidth = width;
    eng::Log(eng::Format("Current star player: {0}, star gain: {1}", base, starsGain));
    const float startX = width * (static_cast<float>(base) / static_cast<float>(length));
    const float targetX = width * (static_cast<float>(finalStars) / static_cast<float>(length));
    StartFillBar(startX, targetX,
                 [this, starsGain, OnEndAnimation] { EndOfFill(starsGain, OnEndAnimation); });
    for (const StarTierData& tier : bar.tiers) BuildTier(tier, bar.tiers.back(), startX, width);
}

void PanelTierStarsProgressHandler::StartFillBar(float startX, float targetX, std::function<void()> onEnd) {
    OnUpdateBarWidth(startX);
    // With nothing to animate, as for a gain of 0, onEnd runs at once inside this call instead of
    // from a tween.
    if (Approximately(startX, targetX)) {
        onEnd();
        return;
    }
    tweenBarId = eng::Tweens()
                     .Value(gameObject(), startX, targetX, timeFillBar)
                     .Delay(delayFillBar)
                     .Ease(tweenFillBar)
                     .OnUpdate([this](float w) { OnUpdateBarWidth(w); })
                     .OnComplete(std::move(onEnd))
                     .id();
}

void PanelTierStarsProgressHandler::OnUpdateBarWidth(float w) {
    if (rectFillBar) rectFillBar->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, w);
    UpdateStarsCount(w);
    // Only the marks of the bar on screen: hidden ones still stand where an earlier bar put them.
    for (auto& mark : listTiersHandlers)
        if (mark && mark->gameObject()->activeSelf() && !mark->IsUnlock() && mark->Rect() &&
            mark->Rect()->anchoredPosition.x <= w)
            mark->UnlockTier();
}

// Places one mark in proportion to the bar's last one: with a width of 400 and a last mark at 20
// stars, a mark at 5 stands at x = 100 and the last at the right end.
void PanelTierStarsProgressHandler::BuildTier(const StarTierData& tier, const StarTierData& lastTier,
                                              float currentPosX, float maxSize) {
    eng::SpriteRef icon;
    for (const PairIconReward& pair : iconRewardConfig)
        if (pair.type == tier.typeReward) {
            icon = pair.sprIcon;
            break;
        }
    TierStarHandler* mark = nullptr;
    for (auto& made : listTiersHandlers)
        if (made && !made->gameObject()->activeSelf()) {
            mark = made.get();
            break;
        }
    if (!mark) {
        mark = eng::Instantiate(tierPrefab, rectBaseBar ? &rectBaseBar->transform() : &transform());
        if (!mark) return;
        // Made hidden so that it takes its lock state only once it is placed and shown below.
        mark->gameObject()->SetActive(false);
        listTiersHandlers.emplace_back(mark);
    }
    mark->gameObject()->SetName(eng::Format("Tier_{0}", tier.starsReq));
    mark->SetIconValue(tier.amountReward, icon);
    const float x = static_cast<float>(tier.starsReq) / static_cast<float>(lastTier.starsReq) * maxSize;
    if (eng::RectTransform* rect = mark->Rect()) rect->anchoredPosition.x = x;
    // Marks at or before the starting fill are set unlocked directly, so OnUpdateBarWidth passes
    // over them and calls UnlockTier just for those the fill reaches.
    if (currentPosX >= x) mark->SetUnlock(true);
    mark->gameObject()->SetActive(true);
}

void PanelTierStarsProgressHandler::EndOfFill(int starsGain, std::function<void()> OnEndAnimation) {
    if (starsExcess == -1) {
        if (OnEndAnimation) OnEndAnimation();
        return;
    }
    // Adds only the stars this bar took: a gain of 7 with 3 left over raises the total by 4, so
    // the next Show starts from the end of this bar.
    currentPlayerStars += starsGain - starsExcess;
    NewCicleFillBar(starsExcess, std::move(OnEndAnimation));
}

// Show runs when the fade-out completes, so the marks and the width change while the panel is
// transparent. The callback travels along to the last bar.
void PanelTierStarsProgressHandler::NewCicleFillBar(int starGainLeft, std::function<void()> OnEndAnimation) {
    eng::Tweens()
        .Value(gameObject(), 1, 0, switchBarFadeOut)
        .Delay(delayNewFillBar)
        .OnUpdate([this](float a) { SetAlpha(a); })
        .OnComplete([this, starGainLeft, OnEndAnimation] {
            Show(starGainLeft, OnEndAnimation);
            eng::Tweens().Value(gameObject(), 0, 1, switchBarFadeIn).OnUpdate([this](float a) {
                SetAlpha(a);
            });
        });
}

void PanelTierStarsProgressHandler::UpdateStarsCount(float w) {
    eng::Text* label = txtStarsCount.get();
    if (!label) return;
    const float filled = barWidth > 0 ? w / barWidth : 0;
    // Rounding to the nearest star keeps a small float error from showing one too few: 0.6 of a
    // bar of 10 is 6, even if the product falls just below it.
    const int owned = barStartStars + static_cast<int>(std::lround(filled * static_cast<float>(barLength)));
    // The next mark beyond the stars owned, on whichever bar they stand (a full bar: the next one's).
    int progress = owned;
    const TierPairData& bar = tierConfig.GetTierData(progress);
    int next = owned - progress + bar.Length();
    // owned - progress is the total at the start of the bar, added to turn a mark's place into a
    // total. With 13 stars owned, 3 of them into this bar, a mark at 5 gives "13 / 15". If no mark
    // lies ahead, the bar's end stands.
    for (const StarTierData& tier : bar.tiers)
        if (tier.starsReq > progress) {
            next = owned - progress + tier.starsReq;
            break;
        }
    label->text = eng::Format("{0} / {1}", owned, next);
}

void PanelTierStarsProgressHandler::SetAlpha(float alpha) {
    if (canvasGp) canvasGp->alpha = alpha;
}

}  // namespace sv
