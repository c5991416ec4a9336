/*
 * Writes anchors, pivot, size and position into the RectTransform of the active children, row by
 * row, then optionally fits its own height to the rows. Whatever those children had set in these
 * fields is overwritten at each rebuild.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void GridLayoutGroup::Rebuild() {
    const int cols = std::max(1, columns);
    const float rowWidth = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
    int index = 0;
    for (Transform* child : transform().children()) {
        GameObject* go = child->gameObject();
        auto* rt = go->GetComponent<RectTransform>();
        // Skipped children don't advance index, so they leave no empty cell.
        if (!rt || !go->activeSelf()) continue;
        const int col = index % cols, row = index / cols;
        ++index;
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = cellSize;
        // Positions run from the parent's top centre, with y negative going down. Three columns of
        // 200 with spacing 20 make a row of 640, so the cell centres lie at x -220, 0 and 220.
        rt->anchoredPosition = {
            -rowWidth / 2 + cellSize.x / 2 + static_cast<float>(col) * (cellSize.x + spacing.x),
            -(paddingTop + cellSize.y / 2 + static_cast<float>(row) * (cellSize.y + spacing.y))};
    }
    if (resizeContentHeight)
        if (auto* self = GetComponent<RectTransform>()) {
            // Rounds up so that a partly filled row counts: 7 children in 3 columns give 3 rows.
            const int rows = (index + cols - 1) / cols;
            const float height =
                rows > 0 ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y
                         : 0;
            self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                            paddingTop + height + paddingBottom);
        }
}

}  // namespace eng
