#pragma once
// The star bar of the Normal HUD: fills as the level's total score grows and lights three stars as
// their thresholds are passed, each once.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace eng {
class Animator;
class Image;
}  // namespace eng

namespace sv {

class PanelStarProgressHandler : public eng::Component {
  public:
    static constexpr const char* ANIM_TG_LVLUP_STAR = "lvlUP";

    // Scene settings.
    /// The bar: a filled image, 0..1.
    eng::Ref<eng::Image> sliderBarrProgress;
    /// Seconds of one fill animation.
    float timeBarrIncress = 0.5f;
    /// Curve of the fill animation.
    eng::Ease tweenType = eng::Ease::OutQuad;
    /// The three stars; trigger "lvlUP" lights one.
    eng::Ref<eng::Animator> animStar1, animStar2, animStar3;
    /// Bar fill at which the second star stands.
    float reqSlideStar2 = 0.5f;
    /// Bar fill at which the third star stands.
    float reqSlideStar3 = 1.0f;

    void Start() override;

    /// The two- and three-star scores of the selected level, rounded half to even.
    void InitScoresValues();
    /// Moves the bar towards the fill of a level total; does nothing once the bar is full.
    void StartIncresseBarr(int score);
    /// One step of the fill animation: the fill, then the stars the score has earned, each once.
    void UpdateBarr(float value, int starCount);

    /// The fill a score moves the bar to.
    float TargetFill(int score) const;
    float Fill() const;
    int Star2ScoreTarget() const { return star2ScoreTarget; }
    int Star3ScoreTarget() const { return star3ScoreTarget; }
    bool Star1LvlUp() const { return star1LvlUp; }
    bool Star2LvlUp() const { return star2LvlUp; }
    bool Star3LvlUp() const { return star3LvlUp; }

  private:
    void SetFill(float value);

    bool star1LvlUp = false, star2LvlUp = false, star3LvlUp = false;
    int tweenId = -1;
    int star2ScoreTarget = 0, star3ScoreTarget = 0;
};

}  // namespace sv
