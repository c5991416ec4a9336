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
    static constexpr const char* URL_TERM_USES = "https://starvolley.example/terms-of-use";
    static constexpr const char* URL_PRIVACY_POLICY = "https://starvolley.example/privacy-policy";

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
    void HyperlinkHandler_OnClickHyperlink(const std::string& linkID);

    bool IsShow() const { return isShow; }

  private:
    bool isShow = false;
};

}  // namespace sv
