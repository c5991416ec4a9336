#pragma once
// The level complete screen of Normal mode: title, subtitle and score of the level, the stars earned
// lit one after another, and retry, home and next. The back key acts as next.
#include "core/IOverlayCanvas.h"
#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Text;
}  // namespace eng

namespace sv {

class PanelTierStarsProgressHandler;

class UINormalLevelCompleteHandler : public eng::Component, public IOverlayCanvas {
  public:
    static constexpr const char* ANIM_TG_LVLUP_STAR = "lvlUP";

    // Scene settings.
    /// The star tier bar; it brings the buttons when its animation ends (at once without it).
    eng::Ref<PanelTierStarsProgressHandler> pnlTierStars;
    /// A canvas behind the screen; it stops drawing on its own when the screen opens.
    eng::Ref<eng::Canvas> canvasBackground;
    eng::Ref<eng::Text> txtTitle, txtSubTitle, txtScore;
    /// Seconds of the fade-in of the screen and of its buttons.
    float timeFadeIn = 0.25f;
    eng::Ref<eng::Button> btnRetry, btnHome, btnNext;
    /// The screen's three stars; trigger "lvlUP" lights one.
    eng::Ref<eng::Animator> animStar1, animStar2, animStar3;
    /// Seconds between two stars.
    float timeBetweenStarAnim = 0.25f;
    /// Holds the three buttons.
    eng::Ref<eng::CanvasGroup> canvasGpButtons;

    /// Raised by the three choices; each starts holding a handler that does nothing.
    eng::CallbackList<> OnRetry = eng::CallbackList<>::WithNoOp();
    eng::CallbackList<> OnHome = eng::CallbackList<>::WithNoOp();
    eng::CallbackList<> OnNext = eng::CallbackList<>::WithNoOp();

    void Start() override;

    /// Opens the screen for a finished level with its total score and the HUD's texts. The level's
    /// saved result must still be the one from before this play.
    void Show(int score, const std::string& title, const std::string& subTitle);
    /// The back key: next.
    void ActionOnCanvas() override;

    void OnRetryPress();
    void OnHomePress();
    void OnNextPress();

    /// Fades the screen out (the end of an episode shows what follows in its place).
    void Hide();

    /// The star tier bar has finished: the buttons fade in, then take presses.
    void OnEndStarsTierAnimation();

    int StarCount() const { return starCount; }
    int StarsGain() const { return starsGain; }
    /// Stars lit so far on the screen.
    int StarsShown() const { return starsShown; }

  private:
    void Init();
    eng::Routine AnimStarScoreRutine(int count);
    void DisableButtons();

    eng::Ref<eng::Canvas> canvasRef;
    eng::Ref<eng::CanvasGroup> canvasGpRef;
    bool initDone = false;
    int starCount = 0, starsGain = 0, starsShown = 0;
};

}  // namespace sv
