#pragma once
// A thick line through points given in the object's own reference pixels (origin at its pivot).
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

class UIPolyline : public Graphic {
  public:
    std::vector<Vec2> points;
    float thickness = 8;  ///< reference pixels
    UIPolyline() { raycastTarget = false; }
    void Draw(RenderQueue& queue, int layer, float alpha) const override;
};

}  // namespace eng
