/*
 * Keeps a list of points and turns it into one line command, with a width and a colour worked out
 * for each point from its distance along the line.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace eng {

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        LogWarning("LineRenderer " + name() + ": position index " + std::to_string(index) + " out of range");
        return;
    }
    positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::Draw(RenderQueue& queue) const {
    // One point makes no line, and the division by size() - 1 below needs at least two.
    if (positions.size() < 2) return;
    DrawLine line;
    line.points.reserve(positions.size());
    for (const Vec3& p : positions)
        line.points.push_back(useWorldSpace ? p.xy() : transform().TransformPoint(p).xy());
    // Running length up to each point, measured after the transform, so an object's scale counts.
    std::vector<float> along(line.points.size(), 0);
    for (size_t i = 1; i < line.points.size(); ++i)
        along[i] = along[i - 1] + Vec2::Distance(line.points[i - 1], line.points[i]);
    float length = along.back();
    for (size_t i = 0; i < line.points.size(); ++i) {
        // Points at lengths 0, 1 and 4 get t = 0, 0.25 and 1. When all points coincide, t follows
        // the index instead, which avoids dividing by zero.
        float t = length > 0 ? along[i] / length
                             : static_cast<float>(i) / static_cast<float>(line.points.size() - 1);
        line.widths.push_back(mathf::LerpUnclamped(startWidth, endWidth, t));
        line.colors.push_back(colorGradient.Evaluate(t));
    }
    queue.AddLine(Space::World, sortingOrder, std::move(line), gameObject()->name());
}

}  // namespace eng
