#pragma once
// The main menu: play (the episode list), endless, settings and the constellation collection, with
// the player's star total. When the menu starts it starts the menu music, and asks for the terms
// of use while they have not been accepted.
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace sv {

class PanelConstelationCollection;
class PanelEndlessMode;
class PanelEpisodesCollection;
class TermUsesPanel;

class MainMenu : public eng::Component {
  public:
    eng::Ref<PanelEndlessMode> pnlEndless;
    eng::Ref<PanelEpisodesCollection> pnlEpisodes;
    eng::Ref<PanelConstelationCollection> panelConstelacion;
    /// Shown at start until the player has accepted the terms.
    eng::Ref<TermUsesPanel> pnlTermUses;
    eng::Ref<eng::Button> btnPlay;
    eng::Ref<eng::Button> btnSetting;
    eng::Ref<eng::Button> btnStarCollection;
    eng::Ref<eng::Button> btnEndless;
    /// Every star the player has won.
    eng::Ref<eng::Text> txtStarsTotal;

    void Start() override;

    void OnClickPlay();
    void OnPlayEndless();
    void OnClickSetting();
    void OnClickStarCollection();
};

}  // namespace sv
