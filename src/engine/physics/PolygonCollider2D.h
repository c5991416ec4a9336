#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

/// A convex polygon in the object's local space.
class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    /// Convex outline in local space, counter-clockwise, 3 to 8 points; other outlines are refused.
    void SetPoints(std::vector<Vec2> pts);

  protected:
    void BuildWorldShape(WorldShape& out) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
};

}  // namespace eng
