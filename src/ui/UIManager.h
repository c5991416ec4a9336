#pragma once
// The heads-up display of the gameplay scene and the switchboard of a level's end: level texts,
// the turn's combo score and the level total, the Endless best score, the danger warning, the start
// and complete sequences, the game over screen with its continue countdown and failed popup, and
// the way out (retry, home, next level, options). The level controller holds it in `uiManager`.
#include <functional>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "data/TypeConstelation.h"
#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "ui/FeedbackMessageConfigSO.h"

namespace eng {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Text;
}  // namespace eng

namespace sv {

class AnimStartCompleteLevelHandler;
class Block;
class ComboHitMessageHandler;
class FeedbackMessagePointHandler;
class GameOverCollider;
class GameoverPanel;
class PanelStarProgressHandler;
class TextLocale;
class UINormalLevelCompleteHandler;

class UIManager : public eng::Component {
  public:
    static constexpr const char* ANIM_TG_INCREMENT = "Increment";
    static constexpr const char* ANIM_BOOL_IS_ACTIVE = "isActive";
    static constexpr const char* LOC_STAGE_COUNT = "gp_stageCount_title";

    // Scene settings.
    /// The Endless HUD and the Normal HUD; exactly one is enabled, by mode.
    eng::Ref<eng::Canvas> hudEndlesCanvas, hudNormalCanvas;
    eng::Ref<ComboHitMessageHandler> comboHitHandler;
    /// Start and complete sequence of every level.
    eng::Ref<AnimStartCompleteLevelHandler> animStartCompleteHandler;
    /// Complete sequence played once the last level of an episode is done.
    eng::Ref<AnimStartCompleteLevelHandler> animLastLevelHandler;
    /// End-of-turn praise messages by combo count.
    FeedbackMessageConfigSO feedbackMessageConfig;
    eng::Ref<FeedbackMessagePointHandler> feedbackMsgHandler;
    /// HUD graphics faded with the level transition.
    std::vector<eng::Ref<eng::Graphic>> graphicHideTransicion;
    /// Seconds of the continue countdown.
    int countDownContinueValue = 5;
    eng::Ref<eng::Button> btnOption;
    eng::Ref<eng::Button> btnHomeGameover, btnRetry;
    /// Accepts the continue offer.
    eng::Ref<eng::Button> btnViewVideo;
    /// Declines the continue offer: the failed popup at once, without waiting out the countdown.
    eng::Ref<eng::Button> btnNoThanks;
    /// The whole game over screen, and its two popups.
    eng::Ref<eng::Canvas> gameoverCanvas;
    eng::Ref<GameoverPanel> gameoverPanel;
    eng::Ref<eng::Canvas> pnlFailedPopup, pnlContinuePopup;
    eng::Ref<eng::Text> txtCountDown;
    // Endless HUD.
    eng::Ref<eng::Text> txtNameConstelation, txtSubtitleConstelation, txtStageCount, txtScoreValue,
        txtHighScoreValue;
    // Normal HUD.
    eng::Ref<eng::Text> txtNameConstelationNormal, txtSubtitleConstelationNormal, txtScoreNormalValue;
    // Failed popup.
    eng::Ref<eng::Text> gameoverScoreValueText, gameoverHighscoreValueText;
    /// Its title: "gp_failed_title" for a Normal level, "gp_run_over_title" when an Endless run ends.
    eng::Ref<TextLocale> txtFailedTitle;
    /// "gp_new_best", shown with a pulse and a chime when an Endless run beat the best it started with.
    eng::Ref<eng::Text> txtNewBest;
    /// Seconds of one swell of the new best's pulse.
    float newBestPulse = 0.45f;
    /// Pulses of the Endless score and best counters (trigger "Increment").
    eng::Ref<eng::Animator> animScore, animBest;
    /// Danger warning (bool "isActive").
    eng::Ref<eng::Animator> animWarnTurn;
    /// The warning zone: a second bottom-line detector.
    eng::Ref<GameOverCollider> warningCollider;
    /// The level complete screen (Normal mode).
    eng::Ref<UINormalLevelCompleteHandler> uiNormalModeLvlComplete;
    /// The star bar of the Normal HUD.
    eng::Ref<PanelStarProgressHandler> pnlStarProgress;
    /// Seconds of the end of an episode (its sequence and its card) before the return to the menu.
    float endGameTime = 5;
    /// The card shown in front of everything at the end of an episode: its title, that the
    /// constellation joined the collection, and which episode opened.
    eng::Ref<eng::Canvas> episodeCompleteCanvas;
    eng::Ref<eng::CanvasGroup> episodeCompleteGroup;
    eng::Ref<eng::Text> txtEpisodeJoined, txtEpisodeOpened;
    /// Seconds of the card's fade-in.
    float episodeCompleteFadeIn = 0.4f;

    /// Raised when the start sequence ends (the board waits for it) and when the complete one ends.
    eng::CallbackList<> OnEndStartAnim;
    eng::CallbackList<> OnEndCompleteAnim;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Name, subtitle and stage of the level being loaded.
    void UpdateText(TypeConstelation typeConstelation, int indexStage);
    /// A block was destroyed: the k-th of a turn is worth k points. The argument is not used.
    void UpdateScoreByBlock(int pointScore);
    /// Folds the turn into the level total; runs twice at each turn end, the second run (and a turn
    /// without a destroyed block) changes nothing.
    void UpdateScoreEndTurn();
    /// Every faded HUD graphic takes this alpha.
    void HideHud(float alpha);
    void ShowStartLevelAnim();
    void ShowCompleteLevelAnim();
    /// Opens the level complete screen with the level total and the Normal HUD's texts.
    void ShowLevelCompleteNormalMode();
    void ShowGameOverCanvas();
    /// The player accepts the continue: acts once per offer.
    void OnViewVideo();
    /// The player declines the continue: the countdown stops and the failed popup shows.
    void OnDeclineContinue();
    void OnRetry() { OnRetry(false); }
    void OnRetry(bool isNextMode);
    void OnHome() { OnHome(false); }
    void OnHome(bool skipLevelMenu);
    void OnNextLevel();
    void OnClickOption();
    /// Clears the Endless best score, on display and in the save record; the preferences (sound
    /// switches, terms acceptance) stay.
    void ResetHighScore();
    /// Raises the save record's Endless best score to score (never lowers it).
    static void RecordHighScore(int score);
    /// Clears the save record's Endless best score.
    static void ClearHighScore();

    int HighScore() const { return highScore; }
    int HighScore1() const { return highScore; }
    int ScoreTotal() const { return scoreTotal; }
    int ComboCount() const { return comboCount; }
    int ScoreCurrent() const { return scoreCurrent; }
    GameMode Mode() const { return mode; }
    /// The continue offer is showing and has not been taken.
    bool IsContinueOffered() const { return continueOffered; }

  private:
    void ViewContinuePopup();
    void ViewRetryPopup();
    void ReanudeGameplay();
    void UpdateStarBarProgress();
    eng::Routine ContinueCountDownRutine();
    /// The end of an episode: its sequence and card, then `then` (the choice made on the screen).
    eng::Routine EndGame(std::function<void()> then);
    /// After an episode's last level every choice on the complete screen passes through its card.
    void AfterEpisodeCard(std::function<void()> then);
    /// Fills and fades in the end-of-episode card.
    void ShowEpisodeComplete();
    void OnEndStartAnimationEvent();
    void OnEndCompleteAnimationEvent();
    void WarningCollider_OnTriggerBlock(Block* block);
    void WarningCollider_OnBlockLeave(Block* block);
    void SetWarning(bool active);
    /// The failed popup's title for the mode, and the new best's moment when there is one.
    void ShowRunEnd();

    int comboCount = 0;
    int scoreCurrent = 0;
    int scoreTotal = 0;
    int highScore = 0;
    int highScoreAtStart = 0;  ///< the Endless best when this run began
    GameMode mode = GameMode::Normal;
    eng::RoutineHandle rutineCountDown;
    eng::WaitForSeconds oneSecond{1};
    bool continueOffered = false;
};

}  // namespace sv
