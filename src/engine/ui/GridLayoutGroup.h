#pragma once
// Places the active children in cells of one size, `columns` to a row, rows from the top; the block
// of columns is centred horizontally. Laid out in LateUpdate, or at once with Rebuild().
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class GridLayoutGroup : public Component {
  public:
    Vec2 cellSize{200, 200};  ///< reference pixels
    Vec2 spacing{20, 20};     ///< reference pixels between cells
    int columns = 3;
    float paddingTop = 0, paddingBottom = 0;
    /// Sets this object's height to fit the rows.
    bool resizeContentHeight = true;
    void LateUpdate() override { Rebuild(); }
    void Rebuild();
};

}  // namespace eng
