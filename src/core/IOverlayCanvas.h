#pragma once
// A panel that the back key answers while it is the topmost open one.

namespace sv {

class IOverlayCanvas {
  public:
    virtual ~IOverlayCanvas() = default;
    /// What the back key does to this panel (usually: close it).
    virtual void ActionOnCanvas() = 0;
};

}  // namespace sv
