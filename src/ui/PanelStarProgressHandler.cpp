#include "ui/PanelStarProgressHandler.h"

#include <cmath>

#include "data/GameSettingManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace sv {
namespace {

const LevelNormalMode& SelectedLevel() {
    static const LevelNormalMode none;
    const GameSettingManager* settings = GameSettingManager::Instance();
    return settings ? settings->CurrentLevelSelect() : none;
}

/// A score's share of a target; a target of 0 is met by any score.
float Share(int score, int target) {
    return target > 0 ? static_cast<float>(score) / static_cast<float>(target) : 1.0f;
}

/// Lights a star the first time it is earned.
void LightOnce(bool earned, bool& lit, eng::Animator* anim) {
    if (!earned || lit) return;
    lit = true;
    if (anim) anim->SetTrigger(PanelStarProgressHandler::ANIM_TG_LVLUP_STAR);
}

}  // namespace

void PanelStarProgressHandler::Start() {
    SetFill(0);
}

void PanelStarProgressHandler::InitScoresValues() {
    const LevelNormalMode& level = SelectedLevel();
    const auto maximum = static_cast<float>(level.stateLevel.GetSumNumberBlocks());
    // Nearest integer, halves to the even neighbour (the default rounding mode).
    star2ScoreTarget = static_cast<int>(std::nearbyint(level.reqStarLvl2 * maximum));
    star3ScoreTarget = static_cast<int>(std::nearbyint(level.reqStarLvl3 * maximum));
}

float PanelStarProgressHandler::TargetFill(int score) const {
    if (score <= star2ScoreTarget) return Share(score, star2ScoreTarget) * reqSlideStar2;
    // The second stretch divides by the three-star score, not by the distance between the targets.
    if (score <= star3ScoreTarget) return Share(score, star3ScoreTarget) * reqSlideStar3;
    return 1.0f;
}

void PanelStarProgressHandler::StartIncresseBarr(int score) {
    if (Fill() >= 1.0f) return;
    const float target = TargetFill(score);
    const int starCount = SelectedLevel().GetStarCount(score);
    eng::TweenManager& tweens = eng::Tweens();
    if (tweenId >= 0 && tweens.IsTweening(tweenId)) tweens.Cancel(tweenId);
    tweenId = tweens.Value(gameObject(), Fill(), target, timeBarrIncress)
                  .Ease(tweenType)
                  .OnUpdate([this, starCount](float value) { UpdateBarr(value, starCount); })
                  .id();
}

void PanelStarProgressHandler::UpdateBarr(float value, int starCount) {
    SetFill(value);
    LightOnce(starCount > 0, star1LvlUp, animStar1.get());
    LightOnce(starCount > 1, star2LvlUp, animStar2.get());
    LightOnce(starCount > 2, star3LvlUp, animStar3.get());
}

float PanelStarProgressHandler::Fill() const {
    return sliderBarrProgress ? sliderBarrProgress->fillAmount : 0.0f;
}

void PanelStarProgressHandler::SetFill(float value) {
    if (sliderBarrProgress) sliderBarrProgress->fillAmount = value;
}

}  // namespace sv
