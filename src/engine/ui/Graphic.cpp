/*
 * Supplies what drawn UI components share: access to their RectTransform, a hit test against its
 * canvas rectangle that fails without one, and the final draw colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Graphic::Raycast(Vec2 canvasPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->WorldRect().Contains(canvasPoint);
}

Color Graphic::DrawColor(float alpha) const {
    Color c = color * tint;
    c.a *= alpha;
    return c;
}

}  // namespace eng
