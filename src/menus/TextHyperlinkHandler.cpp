/*
 * Carries one link id from the press to the click, so the click handler looks up nothing itself
 * and raises no event when the id is empty.
 */
#include "menus/TextHyperlinkHandler.h"

#include "engine/ui/Text.h"

namespace sv {

void TextHyperlinkHandler::OnLinkSelection(const std::string& linkID) {
    // An unchanged id raises nothing: pressing the same link twice gives one selection event.
    if (linkID == currentHyperlinkID) return;
    currentHyperlinkID = linkID;
    OnSelectHyperlink.Invoke(currentHyperlinkID);
}

void TextHyperlinkHandler::OnPointerDown(const eng::PointerEventData& data) {
    if (const eng::Text* label = textEventHandler.get()) {
        std::string link = label->LinkAt(data.position);
        if (!link.empty()) OnLinkSelection(link);
    }
}

void TextHyperlinkHandler::OnPointerClick(const eng::PointerEventData& /*data*/) {
    if (currentHyperlinkID.empty() || OnClickHyperlink.Empty()) return;
    // Listeners get a copy, since one of them may change currentHyperlinkID while the event runs.
    const std::string link = currentHyperlinkID;
    OnClickHyperlink.Invoke(link);
}

void TextHyperlinkHandler::OnPointerExit(const eng::PointerEventData& /*data*/) {
    OnLinkSelection("");
}

}  // namespace sv
