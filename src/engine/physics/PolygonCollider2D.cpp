/*
 * Keeps a polygon outline in local space and hands it to the collider code as world-space points.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

void PolygonCollider2D::SetPoints(std::vector<Vec2> pts) {
    if (pts.size() < 3 || pts.size() > 8) {
        LogWarning("PolygonCollider2D takes 3 to 8 points, not " + std::to_string(pts.size()) +
                   "; outline kept");
        return;
    }
    points_ = std::move(pts);
    Refresh();
}

void PolygonCollider2D::BuildWorldShape(WorldShape& out) const {
    const Transform& t = transform();
    out.kind = WorldShape::Kind::Polygon;
    out.points.clear();
    // The offset is added before the transform, so it follows the object's rotation and scale.
    for (Vec2 p : points_) out.points.push_back(t.TransformPoint(offset() + p).xy());
}

}  // namespace eng
