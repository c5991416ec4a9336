/*
 * Turns the box into four world-space corners, so the transform is already contained in the
 * points.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/GameObject.h"

namespace eng {

void BoxCollider2D::SetSize(Vec2 s) {
    size_ = s;
    Refresh();
}

void BoxCollider2D::BuildWorldShape(WorldShape& out) const {
    const Transform& t = transform();
    Vec2 h = size_ / 2;
    Vec2 o = offset();
    out.kind = WorldShape::Kind::Polygon;
    out.points.clear();
    // Size (2, 1) gives local corners from (-1, -0.5) to (1, 0.5) around the offset.
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        out.points.push_back(t.TransformPoint(o + corner).xy());
}

}  // namespace eng
