#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// A rectangle centred on the offset, in the object's local space.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);

  protected:
    void BuildWorldShape(WorldShape& out) const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace eng
