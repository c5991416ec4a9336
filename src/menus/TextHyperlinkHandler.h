#pragma once
// Turns a tap on a link of a text label (<link="id">) into a link event. The link under the
// pointer is remembered as it is pressed and forgotten when the pointer leaves the label, so a tap
// opens a link only when it was on that link.
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Text;
}

namespace sv {

class TextHyperlinkHandler : public eng::Component,
                             public eng::IPointerDownHandler,
                             public eng::IPointerClickHandler,
                             public eng::IPointerExitHandler {
  public:
    /// The label whose links are reported.
    eng::Ref<eng::Text> textEventHandler;
    /// Raised with the link's identifier on a tap on it.
    eng::CallbackList<const std::string&> OnClickHyperlink;
    /// Raised with the link's identifier as a press lands on it, and with "" as the pointer leaves.
    eng::CallbackList<const std::string&> OnSelectHyperlink;

    /// The label reports the link under the pointer.
    void OnLinkSelection(const std::string& linkID);
    const std::string& CurrentHyperlinkID() const { return currentHyperlinkID; }

    void OnPointerDown(const eng::PointerEventData& data) override;
    void OnPointerClick(const eng::PointerEventData& data) override;
    void OnPointerExit(const eng::PointerEventData& data) override;

  private:
    std::string currentHyperlinkID;
};

}  // namespace sv
