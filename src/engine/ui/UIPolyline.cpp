#include "engine/ui/UIPolyline.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void UIPolyline::Draw(RenderQueue& queue, int layer, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt || points.size() < 2) return;
    const RectFrame frame = rt->Frame();
    const float width = thickness * std::fabs(frame.scale.y) * Canvas::ScaleFactor();
    const Color c = DrawColor(alpha);
    DrawCommand cmd = Command(DrawCommand::Kind::Line, layer);
    for (Vec2 p : points) {
        cmd.line.points.push_back(Canvas::CanvasToScreen(frame.ToCanvas(p)));
        cmd.line.widths.push_back(width);
        cmd.line.colors.push_back(c);
    }
    queue.Add(std::move(cmd));
}

}  // namespace eng
