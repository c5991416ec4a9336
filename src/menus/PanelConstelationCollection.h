#pragma once
// The constellation collection: every constellation listed once, in episode order; those whose
// episode the player has finished show their name and thumbnail and open a view that draws the
// constellation on a star grid over its artwork; the others are locked and named "???". A counter
// shows how many are won of how many are listed. The list is built once, when the menu starts.
#include "core/IOverlayCanvas.h"
#include "data/CollectionLeves.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
class Text;
}  // namespace eng

namespace sv {

class ScrollViewConstelationCollection;
class StarGridController;

class PanelConstelationCollection : public eng::Component, public IOverlayCanvas {
  public:
    /// Seconds of every fade of the panel and its view.
    float fadeTime = 0.5f;
    eng::Ref<ScrollViewConstelationCollection> scrollViewConstelation;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGp;
    eng::Ref<eng::Button> btnCloseConstelationView;
    eng::Ref<eng::Text> txtTituloConstelacionView;
    eng::Ref<eng::Text> txtSubtitleConstelacionView;
    eng::Ref<eng::Text> txtUnlocks;
    /// The detail view's star grid; its canvas and group are the view's.
    eng::Ref<StarGridController> starGridConstelation;
    /// How many constellations are listed.
    int showOnly = 12;

    void Awake() override;

    /// Builds the list from the Endless level records and the save.
    void Load(const CollectionLeves& levelCollection);
    void Show();
    void ShowConstelationView(const StateLevel& level);
    void CloseConstelationView();
    /// Closes the open view, or else the panel.
    void StartClose();
    void OnClose();
    void ActionOnCanvas() override { StartClose(); }

    unsigned UnLockConstelations() const { return unLockConstelations; }
    bool IsConstelationOpen() const { return isConstelationOpen; }

  private:
    unsigned unLockConstelations = 0;
    bool isConstelationOpen = false;
};

}  // namespace sv
