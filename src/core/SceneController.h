#pragma once
// One per scene: keeps the open panels in opening order and routes the back key (Escape, or the
// game controller's B or Start) to the topmost one. Panels call AddOverlay when they open and RemoveOverlay
// when they close.
#include <memory>
#include <vector>

#include "core/IOverlayCanvas.h"
#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"

namespace sv {

class SceneController : public eng::Component {
  public:
    /// The controller of the current scene (the last one enabled), or null.
    static SceneController* Instance();

    /// Raised when a panel opens (not when an open one is pushed again): whatever the finger was
    /// doing on the field underneath, such as a held aim, is dropped.
    eng::CallbackList<> overlayOpened;

    /// Appends a panel; a panel that is already open is not pushed again.
    void AddOverlay(IOverlayCanvas* item);
    /// Removes the first occurrence of the panel.
    void RemoveOverlay(IOverlayCanvas* item);
    /// Open panels still alive, in opening order.
    std::vector<IOverlayCanvas*> Overlays() const;

    /// Answers the back key; run once a frame.
    virtual void CheckCanvas();

    void OnEnable() override;
    void Update() override;

  protected:
    static bool BackKeyDown();
    /// Drops panels destroyed while open; true when some panel is still open.
    bool HasOpenOverlay();
    /// The back key's answer: the topmost open panel acts, when there is one.
    void AnswerTopOverlay();

  private:
    struct Overlay {
        IOverlayCanvas* item;
        std::shared_ptr<const eng::Liveness> life;  // null when the panel is not a scene object
        bool Missing() const { return !item || (life && !life->alive); }
    };
    std::vector<Overlay> overlays;
};

}  // namespace sv
