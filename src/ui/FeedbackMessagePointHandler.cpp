/*
 * Shows a message with its points by firing one animator trigger and setting two texts. Show
 * relies on OnEnable having run, because the points pattern is read there, once.
 */
#include "ui/FeedbackMessagePointHandler.h"

#include "data/Localization.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace sv {

void FeedbackMessagePointHandler::OnEnable() {
    if (ready) return;
    ready = true;
    strPtsFormat = Localization::GetText(LOC_POINTS_FORMAT);
}

void FeedbackMessagePointHandler::Show(const std::string& message, int points) {
    if (eng::Animator* a = anim.get()) a->SetTrigger(ANIM_TG_SHOW_MSG);
    if (eng::Text* t = txtMessage.get()) t->text = message;
    if (eng::Text* t = txtPtsMessage.get()) t->text = eng::Format(strPtsFormat, points);
}

}  // namespace sv
