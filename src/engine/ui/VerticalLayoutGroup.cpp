/*
 * Stacks the active children downwards in one pass, with y as the running distance from the top
 * edge, which finally gives this object's height.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void VerticalLayoutGroup::Rebuild() {
    float y = paddingTop;
    int placed = 0;
    for (Transform* child : transform().children()) {
        GameObject* go = child->gameObject();
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt || !go->activeSelf()) continue;
        // Read before the anchors change, because the size is relative to them.
        const Vec2 size = rt->RectSize();
        if (placed++ > 0) y += spacing;
        if (childForceExpandWidth) {
            rt->SetAnchors({0, 1}, {1, 1});
            rt->sizeDelta.x = -(paddingLeft + paddingRight);
        } else {
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            rt->sizeDelta.x = size.x;
        }
        rt->sizeDelta.y = size.y;
        rt->pivot = {0.5f, 1};
        // Paddings of 20 left and 10 right make a stretched child 30 narrower and move its centre
        // 5 to the right.
        rt->anchoredPosition = {(paddingLeft - paddingRight) / 2, -y};
        y += size.y;
    }
    if (resizeContentHeight)
        if (auto* self = GetComponent<RectTransform>())
            self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, y + paddingBottom);
}

}  // namespace eng
