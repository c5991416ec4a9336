#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// A circle; the larger of the transform's x and y scales scales its radius.
class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float r);

  protected:
    void BuildWorldShape(WorldShape& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace eng
