/*
 * Wires the accept switch, the Play button and the text's links together. Awake hides the canvas
 * and registers the listeners, Show opens the panel with the switch cleared, and a press on Play
 * fades it out and calls LoadSaveManager. Link events are heard only between OnEnable and
 * OnDisable; both kinds go through LinkFile, which turns a link id into a page file to offer
 * beforehand or to open.
 */
#include "menus/TermUsesPanel.h"

#include "audio/SoundManager.h"
#include "data/LoadSaveManager.h"
#include "data/Localization.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"
#include "engine/ui/UI.h"
#include "menus/PanelFade.h"
#include "menus/TextHyperlinkHandler.h"
#include "ui/RefusedPressHint.h"

namespace sv {
namespace {
void PressSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
}
}  // namespace

void TermUsesPanel::Awake() {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (eng::Toggle* t = tgAccept.get()) t->onValueChanged.Add(this, &TermUsesPanel::OnChangeToogle);
    if (eng::Button* b = btnPlay.get()) {
        b->onClick.Add(this, &TermUsesPanel::OnPressPlay);
        b->onRefused.Add(this, &TermUsesPanel::OnRefusedPlay);
        // Play starts in step with the switch as the scene sets it, and stays off when no switch
        // is assigned; afterwards OnChangeToogle keeps the two together.
        b->interactable = tgAccept && tgAccept->isOn;
    }
}

void TermUsesPanel::OnEnable() {
    if (TextHyperlinkHandler* links = hyperlinkHandler.get()) {
        links->OnClickHyperlink.Add(this, &TermUsesPanel::HyperlinkHandler_OnClickHyperlink);
        links->OnSelectHyperlink.Add(this, &TermUsesPanel::HyperlinkHandler_OnSelectHyperlink);
    }
}

void TermUsesPanel::OnDisable() {
    if (TextHyperlinkHandler* links = hyperlinkHandler.get()) {
        links->OnClickHyperlink.Remove(this, &TermUsesPanel::HyperlinkHandler_OnClickHyperlink);
        links->OnSelectHyperlink.Remove(this, &TermUsesPanel::HyperlinkHandler_OnSelectHyperlink);
    }
}

void TermUsesPanel::Show() {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(true);
    if (eng::Toggle* t = tgAccept.get()) t->SetIsOn(false);
    if (eng::Button* b = btnPlay.get()) b->interactable = false;
    if (eng::CanvasGroup* g = canvasGP.get()) {
        g->interactable = true;
        PanelFade::Alpha(g, 0, 1, showFadeTime);
    }
    // Set last, so that a change event raised by clearing the switch above makes no press sound at
    // the first opening.
    isShow = true;
}

void TermUsesPanel::OnChangeToogle(bool isCheck) {
    if (isShow) PressSound();
    if (eng::Button* b = btnPlay.get()) b->interactable = isCheck;
}

void TermUsesPanel::OnRefusedPlay() {
    eng::Button* b = btnPlay.get();
    // Play also refuses presses during the closing fade, when the switch is still ticked; the hint
    // would be wrong then, so the switch is tested again.
    if (b && !(tgAccept && tgAccept->isOn)) RefusedPressHint::On(*b)->Show(HINT_ACCEPT);
}

void TermUsesPanel::OnPressPlay() {
    PressSound();
    // Turned off at once, so that a second press during the fade does not run all this again.
    if (eng::Button* b = btnPlay.get()) b->interactable = false;
    // The fade's end captures this copy of the reference instead of the panel, and does nothing if
    // the canvas is gone by then.
    eng::Ref<eng::Canvas> surface = canvas;
    if (eng::CanvasGroup* g = canvasGP.get()) {
        g->interactable = false;
        PanelFade::Alpha(g, 1, 0, showFadeTime, [surface] {
            if (eng::Canvas* c = surface.get()) c->SetEnabled(false);
        });
    }
    LoadSaveManager::CheckTermUses();
}

std::string TermUsesPanel::LinkFile(const std::string& linkID) {
    // An unknown id gives "" silently; the warning below is kept for a known link whose page is
    // not found.
    const char* url = linkID == "linkTS" ? URL_TERM_USES : linkID == "linkPP" ? URL_PRIVACY_POLICY : nullptr;
    if (!url) return {};
    const std::string file = PageFile(url);
    if (file.empty()) eng::LogWarning(std::string("the page is missing from the resources: ") + url);
    return file;
}

void TermUsesPanel::HyperlinkHandler_OnClickHyperlink(const std::string& linkID) {
    const std::string file = LinkFile(linkID);
    if (file.empty()) return;
    PressSound();
    eng::Application::OpenFile(file);
}

void TermUsesPanel::HyperlinkHandler_OnSelectHyperlink(const std::string& linkID) {
    // The browser opens a page only from the tap's own handler: it is told the page beforehand.
    eng::Application::OfferFile(linkID.empty() ? std::string() : LinkFile(linkID));
}

std::string TermUsesPanel::PageFile(const std::string& page) {
    // With the code "esES", "legal/terms-of-use" becomes "legal/terms-of-use-esES.html"; the
    // default language is tried only when that file is not found.
    std::string file = eng::Resources::Locate(page + "-" + Localization::CurrentCodeLoc() + ".html");
    if (file.empty())
        file = eng::Resources::Locate(page + "-" + std::string(Localization::defaultCodeLoc) + ".html");
    return file;
}

}  // namespace sv
