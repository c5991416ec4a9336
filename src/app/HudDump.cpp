/*
 * Reports the play screen's state as JSON for the test driver: scores, labels, combo message, turn
 * warning, game over panels and the level sequences. DumpHud takes numbers from UIManager and
 * texts from the label objects, so a test can compare what the game counts with what its labels
 * say. The widgets are reached through references that may be empty, and an empty one gives null,
 * false or an empty string instead of a crash.
 */
#include "app/HudDump.h"

#include "app/TestDriver.h"
#include "data/GameMode.h"
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/AnimStartCompleteLevelHandler.h"
#include "ui/ComboHitMessageHandler.h"
#include "ui/UIManager.h"

namespace sv {
namespace {

// A missing label gives null, which a test can tell from a label whose text is empty.
nlohmann::json TextOf(const eng::Ref<eng::Text>& label) {
    const eng::Text* t = label.get();
    return t ? nlohmann::json(t->text) : nlohmann::json();
}

// A missing canvas counts as not shown.
bool Shown(const eng::Ref<eng::Canvas>& canvas) {
    const eng::Canvas* c = canvas.get();
    return c && eng::Canvas::IsShown(c->gameObject());
}

// A missing handler makes the whole entry null. A handler without an animator still reports its
// active state and ships, with an empty clip name.
nlohmann::json Sequence(const eng::Ref<AnimStartCompleteLevelHandler>& handler) {
    const AnimStartCompleteLevelHandler* h = handler.get();
    if (!h) return nullptr;
    const eng::Animator* anim = h->anim.get();
    return {{"active", h->gameObject()->activeInHierarchy()},
            {"clip", anim ? anim->currentClip() : std::string()},
            {"ships", h->shipsAnimated.size()}};
}

}  // namespace

nlohmann::json DumpHud(const UIManager* ui) {
    if (!ui) return {{"hud", nullptr}};
    const bool endless = ui->Mode() == GameMode::Endless;
    // Each mode has label objects of its own, and only the current mode's are read. "name",
    // "subtitle" and "score" exist in both, so a test can use the same keys; "stage" and "best"
    // appear only in Endless.
    nlohmann::json labels = endless ? nlohmann::json{{"name", TextOf(ui->txtNameConstelation)},
                                                     {"subtitle", TextOf(ui->txtSubtitleConstelation)},
                                                     {"stage", TextOf(ui->txtStageCount)},
                                                     {"score", TextOf(ui->txtScoreValue)},
                                                     {"best", TextOf(ui->txtHighScoreValue)}}
                                    : nlohmann::json{{"name", TextOf(ui->txtNameConstelationNormal)},
                                                     {"subtitle", TextOf(ui->txtSubtitleConstelationNormal)},
                                                     {"score", TextOf(ui->txtScoreNormalValue)}};
    const eng::Button* viewVideo = ui->btnViewVideo.get();
    // These entries are filled whether or not the game over screen is open, so read "shown" before
    // trusting the texts. The offer comes from UIManager and "continueInteractable" from the
    // button's own flag, so one can be true without the other.
    nlohmann::json gameover = {{"shown", Shown(ui->gameoverCanvas)},
                               {"continuePopup", Shown(ui->pnlContinuePopup)},
                               {"failedPopup", Shown(ui->pnlFailedPopup)},
                               {"countdown", TextOf(ui->txtCountDown)},
                               {"continueOffered", ui->IsContinueOffered()},
                               {"continueInteractable", viewVideo && viewVideo->interactable},
                               {"score", TextOf(ui->gameoverScoreValueText)},
                               {"best", TextOf(ui->gameoverHighscoreValueText)}};
    const ComboHitMessageHandler* combo = ui->comboHitHandler.get();
    const eng::Animator* warning = ui->animWarnTurn.get();
    // The combo's text and points are reported even while "shown" is false. The warning is read
    // from the animator's bool parameter, not from the clip it is playing.
    return {{"hud",
             {{"mode", endless ? "endless" : "normal"},
              {"scoreTotal", ui->ScoreTotal()},
              {"scoreCurrent", ui->ScoreCurrent()},
              {"comboCount", ui->ComboCount()},
              {"highScore", ui->HighScore()},
              {"labels", std::move(labels)},
              {"combo",
               {{"shown", combo && combo->IsShown()},
                {"text", combo ? TextOf(combo->txtMessage) : nlohmann::json()},
                {"points", combo ? TextOf(combo->txtPtsMessage) : nlohmann::json()}}},
              {"warning", warning && warning->GetBool(UIManager::ANIM_BOOL_IS_ACTIVE)},
              {"gameover", std::move(gameover)},
              {"startComplete", Sequence(ui->animStartCompleteHandler)},
              {"lastLevel", Sequence(ui->animLastLevelHandler)}}}};
}

void RegisterHudDump(TestDriver& driver, const eng::World& world) {
    // The UIManager is looked up on each dump, so a replaced one is picked up; `world` is held by
    // reference and must outlive the callback.
    driver.RegisterDump("hud", [&world] { return DumpHud(world.FindObjectOfType<UIManager>(true)); });
}

}  // namespace sv
