/*
 * Counts the points of each turn, folds them into a level total and moves the player between the
 * screens that follow. Destroyed blocks raise a combo, and the turn's end adds its points to
 * scoreTotal and refreshes the display of the current mode. A game over leads either to a continue
 * offer with a countdown or straight to the failed popup, and the flag continueOffered decides
 * which button presses still count. Leaving a level goes through OnRetry or OnHome, after a timed
 * card when an episode has ended. The mode is read once in Awake, and nearly every later choice
 * depends on it.
 */
#include "ui/UIManager.h"

#include "audio/SoundManager.h"
#include "core/Events.h"
#include "core/GameplaySceneController.h"
#include "core/GlobalSetAlpha.h"
#include "core/LoadSceneManager.h"
#include "core/RunStats.h"
#include "data/GameSettingManager.h"
#include "data/LoadSaveManager.h"
#include "data/Localization.h"
#include "data/TextLocale.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameOverCollider.h"
#include "ui/AnimStartCompleteLevelHandler.h"
#include "ui/ComboHitMessageHandler.h"
#include "ui/FeedbackMessagePointHandler.h"
#include "ui/GameoverPanel.h"
#include "ui/PanelStarProgressHandler.h"
#include "ui/UINormalLevelCompleteHandler.h"

namespace sv {
namespace {

// An unset label is skipped, so callers can write to either HUD without checking that the scene
// has it.
void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.get()) t->text = text;
}

// Reads a value back from the display; a missing label gives an empty string.
std::string TextOf(const eng::Ref<eng::Text>& label) {
    const eng::Text* t = label.get();
    return t ? t->text : std::string();
}

void SetCanvas(const eng::Ref<eng::Canvas>& canvas, bool enabled) {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(enabled);
}

void SetInteractable(const eng::Ref<eng::Button>& button, bool interactable) {
    if (eng::Button* b = button.get()) b->interactable = interactable;
}

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
}

void AddOverlay(const eng::Ref<GameoverPanel>& panel) {
    if (SceneController* scene = SceneController::Instance(); scene && panel) scene->AddOverlay(panel.get());
}

void RemoveOverlay(const eng::Ref<GameoverPanel>& panel) {
    if (SceneController* scene = SceneController::Instance(); scene && panel)
        scene->RemoveOverlay(panel.get());
}

}  // namespace

// Without a settings manager the mode keeps its initial value, Normal.
void UIManager::Awake() {
    if (const GameSettingManager* settings = GameSettingManager::Instance()) mode = settings->CurrentMode();
}

// Every registration made here has its counterpart in OnDisable; change the two together, or a
// disabled HUD keeps reacting to game events.
void UIManager::OnEnable() {
    if (GameManager* game = GameManager::Instance())
        game->OnStartLevelShowFadeUpdate.Add(this, &UIManager::HideHud);
    Events::OnGameOver.Add(this, &UIManager::ShowGameOverCanvas);
    Events::TurnEnd.Add(this, &UIManager::UpdateScoreEndTurn);
    if (GameOverCollider* zone = warningCollider.get()) {
        zone->OnTriggerBlock.Add(this, &UIManager::WarningCollider_OnTriggerBlock);
        zone->OnBlockLeave.Add(this, &UIManager::WarningCollider_OnBlockLeave);
    }
}

void UIManager::OnDisable() {
    if (GameManager* game = GameManager::Instance())
        game->OnStartLevelShowFadeUpdate.Remove(this, &UIManager::HideHud);
    Events::OnGameOver.Remove(this, &UIManager::ShowGameOverCanvas);
    Events::TurnEnd.Remove(this, &UIManager::UpdateScoreEndTurn);
    if (GameOverCollider* zone = warningCollider.get()) {
        zone->OnTriggerBlock.Remove(this, &UIManager::WarningCollider_OnTriggerBlock);
        zone->OnBlockLeave.Remove(this, &UIManager::WarningCollider_OnBlockLeave);
    }
}

void UIManager::Start() {
    if (eng::Button* b = btnOption.get()) b->onClick.Add(this, &UIManager::OnClickOption);
    // OnHome and OnRetry are overloaded, so lambdas pick the version without arguments where a
    // plain member pointer would be ambiguous.
    if (eng::Button* b = btnHomeGameover.get()) b->onClick.Add(this, [this] { OnHome(); });
    if (eng::Button* b = btnRetry.get()) b->onClick.Add(this, [this] { OnRetry(); });
    if (eng::Button* b = btnViewVideo.get()) b->onClick.Add(this, &UIManager::OnViewVideo);
    if (eng::Button* b = btnNoThanks.get()) b->onClick.Add(this, &UIManager::OnDeclineContinue);

    if (const LoadSaveManager* saves = LoadSaveManager::Instance())
        highScore = saves->CurrentPlayerData().highScoreEndless;
    // Kept apart because highScore rises during the run; ShowRunEnd needs the value from before
    // it.
    highScoreAtStart = highScore;
    SetText(txtHighScoreValue, eng::ToText(highScore));
    SetText(txtScoreValue, "0");
    SetText(txtScoreNormalValue, "0");
    SetText(txtStageCount, "1");

    if (UINormalLevelCompleteHandler* screen = uiNormalModeLvlComplete.get()) {
        // Retry and home are wrapped so that the episode card comes first after a last level. Next
        // is not, since OnNextLevel makes its own check.
        screen->OnRetry.Add(this, [this] { AfterEpisodeCard([this] { OnRetry(); }); });
        screen->OnHome.Add(this, [this] { AfterEpisodeCard([this] { OnHome(); }); });
        screen->OnNext.Add(this, &UIManager::OnNextLevel);
    }
    SetCanvas(hudEndlesCanvas, mode == GameMode::Endless);
    SetCanvas(hudNormalCanvas, mode == GameMode::Normal);
    if (PanelStarProgressHandler* bar = pnlStarProgress.get(); bar && mode == GameMode::Normal)
        bar->InitScoresValues();

    if (AnimStartCompleteLevelHandler* anim = animStartCompleteHandler.get()) {
        anim->OnStartLevelAnimEnd.Add(this, &UIManager::OnEndStartAnimationEvent);
        anim->OnCompleteLevelAnimEnd.Add(this, &UIManager::OnEndCompleteAnimationEvent);
    }
}

// In Normal mode the subtitle line normally holds the stage number, for example the localized
// stage word followed by 3. Only the last level shows the constellation's own subtitle there.
void UIManager::UpdateText(TypeConstelation typeConstelation, int indexStage) {
    if (mode == GameMode::Endless) {
        SetText(txtNameConstelation, Localization::GetConstelationName(typeConstelation));
        SetText(txtSubtitleConstelation, Localization::GetConstelationSubtitle(typeConstelation));
        SetText(txtStageCount, eng::ToText(indexStage));
        return;
    }
    SetText(txtNameConstelationNormal, Localization::GetConstelationName(typeConstelation));
    const GameSettingManager* settings = GameSettingManager::Instance();
    if (settings && settings->InLastLevel())
        SetText(txtSubtitleConstelationNormal, Localization::GetConstelationSubtitle(typeConstelation));
    else
        SetText(txtSubtitleConstelationNormal,
                eng::Format("{0} {1}", Localization::GetText(LOC_STAGE_COUNT), indexStage));
}

// The combo grows before it is added, so three blocks in one turn give 1 + 2 + 3 = 6 points. The
// message appears from the second block on, and the total stays untouched until the turn ends.
void UIManager::UpdateScoreByBlock(int /*pointScore*/) {
    ++comboCount;
    scoreCurrent += comboCount;
    if (comboCount >= 2)
        if (ComboHitMessageHandler* combo = comboHitHandler.get()) combo->Show(comboCount, scoreCurrent);
}

void UIManager::UpdateScoreEndTurn() {
    // The reset of comboCount further down is what makes a second call in the same turn stop here.
    if (comboCount == 0) return;
    if (ComboHitMessageHandler* combo = comboHitHandler.get()) combo->Hide();

    const GameManager* game = GameManager::Instance();
    eng::Log(eng::Format("Combo Max x{0} [ptos: {1}][{2}% Level][Blocks: {3}]", comboCount, scoreCurrent,
                         game ? game->GetComboPercent(static_cast<float>(comboCount)) * 100 : 0.0f,
                         game ? game->GetTotalBlockCurrentLevel() : 0));

    // Uses the combo and the turn's points, so it has to run before both are reset. A combo
    // without a configured message shows nothing.
    if (std::optional<FeedMsgData> entry = feedbackMessageConfig.GetFeedbackData(comboCount))
        if (FeedbackMessagePointHandler* feedback = feedbackMsgHandler.get())
            feedback->Show(Localization::GetText(entry->idLocMessage), scoreCurrent);

    // With a total of 10 and a turn of three blocks worth 6, the total becomes 16 and the next
    // turn starts again from 0.
    scoreTotal += scoreCurrent;
    scoreCurrent = 0;
    comboCount = 0;
    RunStats::Current().score = scoreTotal;

    if (mode == GameMode::Endless) {
        if (eng::Animator* a = animScore.get()) a->SetTrigger(ANIM_TG_INCREMENT);
        SetText(txtScoreValue, eng::ToText(scoreTotal));
        // An equal score counts here too: with a best of 100, reaching exactly 100 pulses the
        // counter. The "new best" line in ShowRunEnd is stricter and needs more than the starting
        // best.
        if (scoreTotal >= highScore) {
            highScore = scoreTotal;
            SetText(txtHighScoreValue, eng::ToText(highScore));
            if (eng::Animator* a = animBest.get()) a->SetTrigger(ANIM_TG_INCREMENT);
            RecordHighScore(highScore);
        }
    } else {
        UpdateStarBarProgress();
    }
}

void UIManager::UpdateStarBarProgress() {
    SetText(txtScoreNormalValue, eng::ToText(scoreTotal));
    // The bar receives the whole level total, not the gain of this turn.
    if (PanelStarProgressHandler* bar = pnlStarProgress.get()) bar->StartIncresseBarr(scoreTotal);
}

// Name and subtitle are read back from the HUD, so UpdateText must have filled them for this
// level. Points of a turn not yet folded in by UpdateScoreEndTurn are not part of the score passed
// on.
void UIManager::ShowLevelCompleteNormalMode() {
    if (UINormalLevelCompleteHandler* screen = uiNormalModeLvlComplete.get())
        screen->Show(scoreTotal, TextOf(txtNameConstelationNormal), TextOf(txtSubtitleConstelationNormal));
}

void UIManager::HideHud(float alpha) {
    for (const eng::Ref<eng::Graphic>& graphic : graphicHideTransicion)
        GlobalSetAlpha::Set(graphic.get(), alpha);
}

void UIManager::ShowStartLevelAnim() {
    AnimStartCompleteLevelHandler* anim = animStartCompleteHandler.get();
    if (!anim) {
        // Without the sequence its end never comes: the board would stay busy for ever.
        eng::LogWarning("UIManager: no start sequence; the level starts at once");
        // Raises OnEndStartAnim inside this very call, so listeners must be registered before the
        // sequence is requested.
        OnEndStartAnimationEvent();
        return;
    }
    anim->gameObject()->SetActive(true);
    anim->RunStartAnim();
}

void UIManager::ShowCompleteLevelAnim() {
    AnimStartCompleteLevelHandler* anim = animStartCompleteHandler.get();
    if (!anim) {
        eng::LogWarning("UIManager: no complete sequence; the level ends at once");
        OnEndCompleteAnimationEvent();
        return;
    }
    anim->RunCompleteAnim();
}

// Both the sequence's own end and the fallback without a sequence arrive here, so listeners of
// OnEndStartAnim need not tell them apart.
void UIManager::OnEndStartAnimationEvent() {
    OnEndStartAnim.Invoke();
}

void UIManager::OnEndCompleteAnimationEvent() {
    OnEndCompleteAnim.Invoke();
}

void UIManager::SetWarning(bool active) {
    if (eng::Animator* a = animWarnTurn.get()) a->SetBool(ANIM_BOOL_IS_ACTIVE, active);
}

void UIManager::WarningCollider_OnTriggerBlock(Block* /*block*/) {
    SetWarning(true);
}

// One block leaving does not end the danger: while BlockEnters is still 1 or more the warning
// stays on. A missing zone counts as empty.
void UIManager::WarningCollider_OnBlockLeave(Block* /*block*/) {
    const GameOverCollider* zone = warningCollider.get();
    if (!zone || zone->BlockEnters() <= 0) SetWarning(false);
}

// Without a game manager, or with no continues left, the offer is skipped and the failed popup
// opens directly.
void UIManager::ShowGameOverCanvas() {
    AddOverlay(gameoverPanel);
    SetWarning(false);
    SetCanvas(gameoverCanvas, true);
    const GameManager* game = GameManager::Instance();
    if (!game || game->ContinueLimit() <= 0)
        ViewRetryPopup();
    else
        ViewContinuePopup();
}

void UIManager::ViewContinuePopup() {
    SetCanvas(pnlContinuePopup, true);
    SetCanvas(pnlFailedPopup, false);
    // A new offer: the button pressed for the last one may be pressed again.
    continueOffered = true;
    SetInteractable(btnViewVideo, true);
    // Ends any countdown from an earlier offer; two running together would write to the same
    // label, and the older one would close the new offer early.
    StopCoroutine(rutineCountDown);
    rutineCountDown = StartCoroutine(ContinueCountDownRutine());
}

// With a value of 5 the label shows 5, 4, 3, 2, 1 for one second each, then the failed popup
// opens; 0 is never shown. A value of 0 or less opens the popup without any wait.
eng::Routine UIManager::ContinueCountDownRutine() {
    int currentCount = countDownContinueValue;
    while (true) {
        if (currentCount <= 0) {
            ViewRetryPopup();
            co_return;
        }
        SetText(txtCountDown, eng::ToText(currentCount));
        --currentCount;
        co_await oneSecond;
    }
}

void UIManager::OnViewVideo() {
    // A second tap (the same frame, or before the screen has gone) finds the offer taken.
    if (!continueOffered) return;
    continueOffered = false;
    // The countdown has to stop before play resumes, otherwise it would run out and open the
    // failed popup during the game.
    StopCoroutine(rutineCountDown);
    SetInteractable(btnViewVideo, false);
    ReanudeGameplay();
}

// The flag is not cleared here but in ViewRetryPopup, which this path always reaches.
void UIManager::OnDeclineContinue() {
    if (!continueOffered) return;
    StopCoroutine(rutineCountDown);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
    ViewRetryPopup();
}

// The screen and its overlay are taken away before OnContinue is raised, so listeners resume with
// the game over screen already closed.
void UIManager::ReanudeGameplay() {
    SetCanvas(gameoverCanvas, false);
    RemoveOverlay(gameoverPanel);
    Events::OnContinue.Invoke();
}

// Reached when no continue is left, when the countdown runs out and when the offer is declined.
// Clearing the flag first makes a late press on either offer button do nothing.
void UIManager::ViewRetryPopup() {
    continueOffered = false;
    if (mode == GameMode::Endless) {
        SetText(gameoverHighscoreValueText, TextOf(txtHighScoreValue));
        SetText(gameoverScoreValueText, TextOf(txtScoreValue));
    } else {
        // The best shown is the higher of this score and the saved one: 650 now against 900 saved
        // shows 900, while 1000 now shows 1000. A level without a saved result shows this score.
        int best = scoreTotal;
        if (const GameSettingManager* settings = GameSettingManager::Instance())
            if (const std::optional<LevelSaveData>& saved = settings->CurrentSaveLevel();
                saved && saved->score > best)
                best = saved->score;
        SetText(gameoverHighscoreValueText, eng::ToText(best));
        SetText(gameoverScoreValueText, TextOf(txtScoreNormalValue));
    }
    SetCanvas(pnlContinuePopup, false);
    SetCanvas(pnlFailedPopup, true);
    // The Endless run is over: its best score goes to disk now.
    if (mode == GameMode::Endless)
        if (LoadSaveManager* saves = LoadSaveManager::Instance()) saves->SavePlayerData();
    ShowRunEnd();
    // A headless run (tests, the bot) ends here; a player in a window chooses retry or home.
    if (eng::Application::isHeadless()) RunStats::Current().result = "gameover";
}

void UIManager::ShowRunEnd() {
    const bool endless = mode == GameMode::Endless;
    if (TextLocale* title = txtFailedTitle.get()) {
        // The key is changed along with the text, so the component and its label agree on what is
        // shown.
        title->locKey = endless ? "gp_run_over_title" : "gp_failed_title";
        if (eng::Text* label = title->TextToLoc()) label->text = Localization::GetTextOrMarker(title->locKey);
    }
    eng::Text* best = txtNewBest.get();
    if (!best) return;
    // Compared with the best from the start of the run, because by now highScore has already been
    // raised to the total. Starting from 100 and ending on 140, both highScore and scoreTotal are
    // 140. Normal mode never shows the line.
    const bool newBest = endless && scoreTotal > highScoreAtStart;
    best->gameObject()->SetActive(newBest);
    if (!newBest) return;
    best->text = Localization::GetTextOrMarker("gp_new_best");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::STAR_GAIN_LEVEL);
    // Its own moment: the line swells in, then keeps beating gently.
    eng::Transform* t = &best->transform();
    // The tween callbacks run in later frames, when the label may be gone; they test this
    // reference before touching the raw transform pointer.
    eng::Ref<eng::Text> ref = best;
    // The scale grows from 0.4 to 1.15, and the OutBack curve briefly overshoots the end value
    // before settling. Ignoring the time scale keeps it moving even if the game's time is stopped.
    eng::Tweens()
        .Value(best->gameObject(), 0.4f, 1.15f, newBestPulse)
        .Ease(eng::Ease::OutBack)
        .IgnoreTimeScale()
        .OnUpdate([t, ref](float s) {
            if (ref) t->SetLocalScale({s, s, 1});
        })
        .OnComplete([t, ref, pulse = newBestPulse] {
            if (!ref) return;
            // Starts at 1.15, where the first tween ended, so the scale does not jump at the
            // handover.
            eng::Tweens()
                .Value(ref->gameObject(), 1.15f, 1, pulse)
                .Ease(eng::Ease::InOutSine)
                .IgnoreTimeScale()
                .Loop(-1, true)
                .OnUpdate([t, ref](float s) {
                    if (ref) t->SetLocalScale({s, s, 1});
                });
        });
}

// Reloads the gameplay scene for whichever level the settings hold as current, which is why
// OnNextLevel can use it after moving on. The argument changes nothing.
void UIManager::OnRetry(bool /*isNextMode*/) {
    RemoveOverlay(gameoverPanel);
    LoadSceneManager* scenes = LoadSceneManager::Instance();
    if (!scenes) return;
    // Disabled before the load so that a second tap cannot request the scene again.
    SetInteractable(btnRetry, false);
    scenes->LoadScene(LoadSceneManager::Scenes::Gameplay);
    PlayButtonSound();
}

void UIManager::OnHome(bool skipLevelMenu) {
    RemoveOverlay(gameoverPanel);
    LoadSceneManager* scenes = LoadSceneManager::Instance();
    if (!scenes) return;
    SetInteractable(btnHomeGameover, false);
    // The main menu reopens on the episode list (and the level list unless skipped) in Normal mode.
    if (GameSettingManager* settings = GameSettingManager::Instance(); settings && mode == GameMode::Normal) {
        // Both menu flags are set before the load is requested, so they are in place when the main
        // menu starts.
        settings->SetLoadEpisodeMenu(true);
        if (!skipLevelMenu) settings->SetLoadLevelsMenu(true);
    }
    scenes->LoadScene(LoadSceneManager::Scenes::MainMenu);
    PlayButtonSound();
}

// GoNextLevel both moves to the next level and reports whether there was one. When there was none,
// the episode card plays and the player returns to the episode list with the level list skipped.
void UIManager::OnNextLevel() {
    GameSettingManager* settings = GameSettingManager::Instance();
    if (settings && settings->GoNextLevel())
        OnRetry(true);
    else
        StartCoroutine(EndGame([this] { OnHome(true); }));
}

// Away from the last level the choice runs at once, within this call; otherwise it waits until the
// card has had its time.
void UIManager::AfterEpisodeCard(std::function<void()> then) {
    const GameSettingManager* settings = GameSettingManager::Instance();
    if (settings && settings->InLastLevel())
        StartCoroutine(EndGame(std::move(then)));
    else
        then();
}

// The callback is taken by value because the routine outlives the caller; a reference would dangle
// after the first wait.
eng::Routine UIManager::EndGame(std::function<void()> then) {
    // The level complete screen gives way to the end of the episode, played in front.
    if (UINormalLevelCompleteHandler* screen = uiNormalModeLvlComplete.get()) screen->Hide();
    ShowEpisodeComplete();
    if (AnimStartCompleteLevelHandler* anim = animLastLevelHandler.get()) {
        anim->gameObject()->SetActive(true);
        anim->RunCompleteAnim();
    }
    // The wait is a fixed time and does not follow the sequence, so endGameTime has to be long
    // enough for both the animation and reading the card.
    co_await eng::WaitForSeconds{endGameTime};
    then();
}

void UIManager::ShowEpisodeComplete() {
    const GameSettingManager* settings = GameSettingManager::Instance();
    if (settings) {
        const EpisodeNormalMode& episode = settings->CurrentEpisode();
        SetText(txtEpisodeJoined, eng::Format(Localization::GetText("gp_constellation_joined"),
                                              Localization::GetConstelationName(episode.typeConstelation)));
        // The text for having no further episode is the default, replaced only if one with the
        // next number exists. After episode 2 the loop looks for number 3, by its number and not
        // by its place in the collection.
        std::string opened = Localization::GetText("ep_list_end");
        for (const EpisodeNormalMode& next : settings->CollectionEpisodes())
            if (next.numberEpisode == episode.numberEpisode + 1) {
                opened = eng::Format(Localization::GetText("gp_episode_opened"), next.numberEpisode);
                break;
            }
        SetText(txtEpisodeOpened, opened);
    }
    SetCanvas(episodeCompleteCanvas, true);
    eng::CanvasGroup* group = episodeCompleteGroup.get();
    if (!group) return;
    // Set to transparent before the fade begins, so the card does not appear at full strength
    // first.
    group->alpha = 0;
    eng::Ref<eng::CanvasGroup> fade = group;
    eng::Tweens().Value(gameObject(), 0, 1, episodeCompleteFadeIn).OnUpdate([fade](float a) {
        if (eng::CanvasGroup* g = fade.get()) g->alpha = a;
    });
}

void UIManager::OnClickOption() {
    PlayButtonSound();
    // Only the gameplay controller has openSetting; with another controller, or none, the cast
    // gives null and the press only makes its sound.
    if (auto* scene = dynamic_cast<GameplaySceneController*>(SceneController::Instance()))
        scene->openSetting.Invoke();
}

void UIManager::ResetHighScore() {
    // The copy in memory is cleared along with the record; otherwise the next turn end would still
    // compare the total with the old best.
    highScore = 0;
    SetText(txtHighScoreValue, "0");
    ClearHighScore();
}

void UIManager::RecordHighScore(int score) {
    // Only ever raised: this scene's best from its start may be below what the record holds now.
    if (LoadSaveManager* saves = LoadSaveManager::Instance()) saves->RaiseHighScore(score);
}

// A separate call is needed because RecordHighScore can only raise the stored value, so passing it
// 0 would not clear anything.
void UIManager::ClearHighScore() {
    if (LoadSaveManager* saves = LoadSaveManager::Instance()) saves->ClearHighScore();
}

}  // namespace sv
