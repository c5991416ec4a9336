/*
 * Turns an object's recent positions into one queued line whose width and colour follow each
 * point's age. LateUpdate expires and drops points; Draw reads them oldest first and may add the
 * live position last.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace eng {

void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    std::erase_if(points_, [&](const Point& p) { return now - p.born >= time; });
    // Expiry comes before this return, so a trail that stops emitting still fades out.
    if (!emitting) return;
    Vec2 head = transform().position().xy();
    if (points_.empty() || Vec2::Distance(points_.back().pos, head) >= minVertexDistance)
        points_.push_back({head, now});
}

void TrailRenderer::Draw(RenderQueue& queue) const {
    if (time <= 0) return;
    double now = Time::time();
    // While emitting the trail stays attached to the object between dropped points.
    Vec2 head = transform().position().xy();
    const bool withHead = emitting && (points_.empty() || points_.back().pos != head);
    // Checked before AddLineInPlace, so a lone point queues no line.
    if (points_.size() + (withHead ? 1 : 0) < 2) return;
    DrawLine& line = queue.AddLineInPlace(Space::World, sortingOrder, gameObject()->name());
    auto add = [&](Vec2 pos, double born) {
        // With time 0.25 a point 0.1 s old gets t = 0.4, so widths 0.1 to 0 give 0.06.
        float t = mathf::Clamp01(static_cast<float>((now - born) / time));
        line.points.push_back(pos);
        line.widths.push_back(mathf::LerpUnclamped(startWidth, endWidth, t));
        line.colors.push_back(colorGradient.Evaluate(t));
    };
    for (const Point& p : points_) add(p.pos, p.born);
    if (withHead) add(head, now);
}

}  // namespace eng
