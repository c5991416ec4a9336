/*
 * Runs the level complete screen as two chains of callbacks that Show starts side by side. One
 * fades the screen in and then starts the coroutine that lights the stars. The other waits for the
 * star tier bar, if there is one, and then fades the buttons in before they take presses. A press,
 * the back key and Hide each go through DisableButtons first, which takes the screen off the
 * scene's overlays.
 */
#include "ui/UINormalLevelCompleteHandler.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/SceneController.h"
#include "data/GameSettingManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "powerups/PowerUpClaimHandler.h"
#include "ui/PanelTierStarsProgressHandler.h"

namespace sv {

void UINormalLevelCompleteHandler::Start() {
    Init();
}

void UINormalLevelCompleteHandler::Init() {
    // Both Start and Show come here, in either order. A second pass would add the button handlers
    // again, so one press would raise its event twice, and it would switch off a canvas that Show
    // had just opened.
    if (initDone) return;
    initDone = true;
    canvasRef = GetComponent<eng::Canvas>();
    canvasGpRef = GetComponent<eng::CanvasGroup>();
    if (canvasRef) canvasRef->SetEnabled(false);
    if (canvasGpRef) canvasGpRef->alpha = 0;
    if (btnRetry) btnRetry->onClick.Add(this, &UINormalLevelCompleteHandler::OnRetryPress);
    if (btnHome) btnHome->onClick.Add(this, &UINormalLevelCompleteHandler::OnHomePress);
    if (btnNext) btnNext->onClick.Add(this, &UINormalLevelCompleteHandler::OnNextPress);
}

void UINormalLevelCompleteHandler::Show(int score, const std::string& title, const std::string& subTitle) {
    // A level that ends in the frame the scene starts opens the screen before Start has run.
    Init();
    if (SceneController* scene = SceneController::Instance()) scene->AddOverlay(this);
    const GameSettingManager* settings = GameSettingManager::Instance();
    // Without settings the screen falls back to one star, and the gain below then equals the
    // count.
    starCount = settings ? settings->CurrentLevelSelect().GetStarCount(score) : 1;
    starsGain = settings ? settings->GetStarsGainLevel(starCount) : starCount;
    starsShown = 0;

    if (canvasBackground) canvasBackground->overrideSorting = false;
    if (txtTitle) txtTitle->text = title;
    if (txtSubTitle) txtSubTitle->text = subTitle;
    if (canvasRef) canvasRef->SetEnabled(true);
    if (txtScore) txtScore->text = std::to_string(score);
    if (canvasGpButtons) {
        // The whole group is hidden and locked here; OnEndStarsTierAnimation undoes both, so this
        // must come before the tier bar or the direct call below.
        canvasGpButtons->alpha = 0;
        canvasGpButtons->interactable = false;
    }
    // The star tier bar runs alongside and brings the buttons when it ends.
    if (PanelTierStarsProgressHandler* tiers = pnlTierStars.get())
        tiers->Show(starsGain, [this] { OnEndStarsTierAnimation(); });
    else
        OnEndStarsTierAnimation();

    // The stars wait for the end of this fade, so they light on a fully visible screen.
    eng::Tweens()
        .Value(gameObject(), 0, 1, timeFadeIn)
        .OnUpdate([this](float a) {
            if (canvasGpRef) canvasGpRef->alpha = a;
        })
        .OnComplete([this] { StartCoroutine(AnimStarScoreRutine(starCount)); });
}

void UINormalLevelCompleteHandler::Hide() {
    DisableButtons();
    // Starting from the current alpha keeps a half faded screen, say at 0.4, from jumping to 1
    // first.
    const float from = canvasGpRef ? canvasGpRef->alpha : 0;
    eng::Tweens()
        .Value(gameObject(), from, 0, timeFadeIn)
        .OnUpdate([this](float a) {
            if (canvasGpRef) canvasGpRef->alpha = a;
        })
        .OnComplete([this] {
            // The canvas goes off only after the fade, which could not be seen otherwise.
            if (canvasRef) canvasRef->SetEnabled(false);
        });
}

eng::Routine UINormalLevelCompleteHandler::AnimStarScoreRutine(int count) {
    // A level reward's popup first: the stars light once it has closed.
    while (PowerUpClaimHandler* claim = PowerUpClaimHandler::Instance()) {
        // The instance is fetched again on each pass, so the wait also ends when the popup's
        // handler is gone.
        if (!claim->IsShowRewardLevel()) break;
        co_await eng::NextFrame{};
    }
    eng::Animator* stars[] = {animStar1.get(), animStar2.get(), animStar3.get()};
    // Stops at the three animators there are: a count of 2 lights the first two, a count of 5
    // lights three.
    for (int i = 0; i < 3 && i < count; ++i) {
        if (eng::Animator* anim = stars[i]) anim->SetTrigger(ANIM_TG_LVLUP_STAR);
        // Counted even when the star's animator is not set, so StarsShown follows the earned stars
        // and not the scene's wiring.
        ++starsShown;
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySfx(SoundType::STAR_GAIN_LEVEL);
        co_await eng::WaitForSeconds{timeBetweenStarAnim};
    }
}

void UINormalLevelCompleteHandler::OnEndStarsTierAnimation() {
    eng::Tweens()
        .Value(gameObject(), 0, 1, timeFadeIn)
        .OnUpdate([this](float a) {
            if (canvasGpButtons) canvasGpButtons->alpha = a;
        })
        .OnComplete([this] {
            if (canvasGpButtons) canvasGpButtons->interactable = true;
        });
}

void UINormalLevelCompleteHandler::DisableButtons() {
    if (SceneController* scene = SceneController::Instance()) scene->RemoveOverlay(this);
    // Locks each button itself, apart from the group's flag that the fade-in sets at its end, so a
    // late fade cannot make a pressed screen take presses again.
    for (eng::Button* b : {btnRetry.get(), btnHome.get(), btnNext.get()})
        if (b) b->interactable = false;
}

void UINormalLevelCompleteHandler::OnRetryPress() {
    // Locking comes before the event, so handlers run with the screen already off the overlays and
    // a second press cannot raise another choice.
    DisableButtons();
    OnRetry.Invoke();
}

void UINormalLevelCompleteHandler::OnHomePress() {
    DisableButtons();
    OnHome.Invoke();
}

void UINormalLevelCompleteHandler::OnNextPress() {
    DisableButtons();
    OnNext.Invoke();
}

void UINormalLevelCompleteHandler::ActionOnCanvas() {
    OnNextPress();
}

}  // namespace sv
