#pragma once
// Base of world-space drawables. A renderer registers with the world's render system while it is
// enabled on an active object, and draws while `visible` too.
#include "engine/scene/Component.h"

namespace eng {

class RenderQueue;
class RenderSystem;

class Renderer : public Component {
  public:
    /// Back to front: lower orders first; equal orders in the order the renderers were enabled.
    int sortingOrder = 0;
    bool visible = true;  ///< like an enabled renderer; a disabled component also hides it
    // Registration is the base's job; a subclass reacts in OnRendererEnable/OnRendererDisable.
    void OnEnable() final;
    void OnDisable() final;
    /// Submits this frame's drawing in world units.
    virtual void Draw(RenderQueue& queue) const = 0;

  protected:
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

  private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;  // the system this renderer is registered with
    uint64_t registration_ = 0;
};

}  // namespace eng
