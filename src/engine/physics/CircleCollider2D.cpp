/*
 * Describes the circle in world space by a transformed centre and a scaled radius.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {

void CircleCollider2D::SetRadius(float r) {
    radius_ = r;
    Refresh();
}

void CircleCollider2D::BuildWorldShape(WorldShape& out) const {
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    out.kind = WorldShape::Kind::Circle;
    out.center = t.TransformPoint(offset()).xy();
    // Scale (-2, 1) turns radius 0.5 into 1; fabs keeps mirrored objects positive.
    out.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

}  // namespace eng
