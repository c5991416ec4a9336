#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

/// An open line through two or more points in the object's local space, solid from both sides.
class EdgeCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    /// At least two points; other lists are refused.
    void SetPoints(std::vector<Vec2> pts);

  protected:
    void BuildWorldShape(WorldShape& out) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
