#pragma once
// Places the active children top to bottom, each keeping its height. With childForceExpandWidth a
// child spans the width between the paddings, else it keeps its width and is centred. Laid out in
// LateUpdate, or at once with Rebuild() (before reading positions in the frame the children changed).
#include "engine/scene/Component.h"

namespace eng {

class VerticalLayoutGroup : public Component {
  public:
    float spacing = 10;  ///< reference pixels between children
    float paddingTop = 0, paddingBottom = 0, paddingLeft = 0, paddingRight = 0;
    bool childForceExpandWidth = true;
    /// Sets this object's height to fit the children (a scroll view's content).
    bool resizeContentHeight = true;
    void LateUpdate() override { Rebuild(); }
    void Rebuild();
};

}  // namespace eng
