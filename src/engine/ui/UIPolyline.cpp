/*
 * Converts the points from the object's own space to screen pixels and queues them as one line,
 * its thickness following the vertical scale and the canvas scale.
 */
#include "engine/ui/UIPolyline.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void UIPolyline::Draw(RenderQueue& queue, int layer, float alpha) const {
    RectTransform* rt = rectTransform();
    // Fewer than two points make no segment.
    if (!rt || points.size() < 2) return;
    const RectFrame frame = rt->Frame();
    const float width = thickness * std::fabs(frame.scale.y) * Canvas::ScaleFactor();
    const Color c = DrawColor(alpha);
    DrawLine line;
    for (Vec2 p : points) line.points.push_back(Canvas::CanvasToScreen(frame.ToCanvas(p)));
    line.widths.push_back(width);
    line.colors.push_back(c);
    queue.AddLine(Space::Screen, layer, std::move(line), name());
}

}  // namespace eng
