#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace eng {

/// A thick line through points. Width and colour run from start to end along the line's length.
class LineRenderer : public Renderer {
  public:
    std::vector<Vec3> positions;
    /// Points in world units; otherwise in the object's local space.
    bool useWorldSpace = true;
    float startWidth = 0.05f, endWidth = 0.05f;  ///< world units
    Gradient colorGradient;
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositionCount(int n) { positions.resize(static_cast<size_t>(std::max(0, n))); }
    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetColors(Color start, Color end) { colorGradient = Gradient::TwoColors(start, end); }
    void Draw(RenderQueue& queue) const override;
};

}  // namespace eng
