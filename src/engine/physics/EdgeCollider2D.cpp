/*
 * Keeps an open line of at least two local points and hands it to the physics as a world-space
 * chain.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

void EdgeCollider2D::SetPoints(std::vector<Vec2> pts) {
    if (pts.size() < 2) {
        LogWarning("EdgeCollider2D takes at least 2 points, not " + std::to_string(pts.size()) +
                   "; line kept");
        return;
    }
    points_ = std::move(pts);
    Refresh();
}

void EdgeCollider2D::BuildWorldShape(WorldShape& out) const {
    const Transform& t = transform();
    out.kind = WorldShape::Kind::Chain;
    out.points.clear();
    // The offset is in local space, so rotation and scale act on it too.
    for (Vec2 p : points_) out.points.push_back(t.TransformPoint(offset() + p).xy());
}

}  // namespace eng
