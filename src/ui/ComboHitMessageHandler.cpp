/*
 * Fills two texts and shows or hides them by switching the enclosing canvas, whose enabled state
 * is also the answer of IsShown. The localized strings and the canvas are fetched once, by
 * whichever of OnEnable and Show comes first.
 */
#include "ui/ComboHitMessageHandler.h"

#include "data/Localization.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace sv {

void ComboHitMessageHandler::OnEnable() {
    if (!ready) SetUp();
}

void ComboHitMessageHandler::SetUp() {
    ready = true;
    strPtsFormat = Localization::GetText(LOC_POINTS_FORMAT);
    canvas = gameObject()->GetComponentInParent<eng::Canvas>();
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    comboStr = Localization::GetText(LOC_COMBO_TEXT);
}

void ComboHitMessageHandler::Show(int comboCount, int points) {
    // Must come before the canvas is switched on, since SetUp switches it off.
    if (!ready) SetUp();
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(true);
    if (eng::Text* t = txtMessage.get()) t->text = eng::Format("{0}{1}", comboStr, comboCount);
    if (eng::Text* t = txtPtsMessage.get()) t->text = eng::Format(strPtsFormat, points);
}

void ComboHitMessageHandler::Hide() {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
}

bool ComboHitMessageHandler::IsShown() const {
    const eng::Canvas* c = canvas.get();
    return c && c->enabled();
}

}  // namespace sv
