#pragma once
// Asks the player to accept the terms of use and the privacy policy before playing. The text's two
// links ("linkTS", "linkPP") open the pages in the system browser; the Play button works only
// while the accept switch is ticked, and pressing it records the acceptance ("TERM_USES_CHECK").
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
class Toggle;
}  // namespace eng

namespace sv {

class TextHyperlinkHandler;

class TermUsesPanel : public eng::Component {
  public:
    /// The two pages ship with the game, one per language ("legal/terms-of-use-esES.html"); the
    /// game is offline and collects nothing, so there is nothing to fetch from anywhere.
    static constexpr const char* URL_TERM_USES = "legal/terms-of-use";
    static constexpr const char* URL_PRIVACY_POLICY = "legal/privacy-notice";
    /// The hint of a press on Play before the switch is ticked.
    static constexpr const char* HINT_ACCEPT = "hint_accept_terms";

    /// The file of a page in the current language, else in English; "" when neither is there.
    static std::string PageFile(const std::string& page);

    /// Seconds of the fade in and out.
    float showFadeTime = 0.5f;
    eng::Ref<TextHyperlinkHandler> hyperlinkHandler;
    eng::Ref<eng::Toggle> tgAccept;
    eng::Ref<eng::Button> btnPlay;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGP;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void OnChangeToogle(bool isCheck);
    void OnPressPlay();
    /// Play pressed before the switch is ticked: a shake and the hint to tick it.
    void OnRefusedPlay();
    void HyperlinkHandler_OnClickHyperlink(const std::string& linkID);
    void HyperlinkHandler_OnSelectHyperlink(const std::string& linkID);

    bool IsShow() const { return isShow; }

  private:
    /// The page file of a link of the text, "" for none (with a warning when it is missing).
    static std::string LinkFile(const std::string& linkID);
    bool isShow = false;
};

}  // namespace sv
