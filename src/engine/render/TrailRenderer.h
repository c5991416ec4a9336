#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace eng {

/// A fading trail behind a moving object. Points are dropped behind the object as it moves and die
/// after `time` seconds of game time; width and colour go from the head (t = 0) to the tail (t = 1)
/// by age. The trail starts afresh whenever the renderer is enabled (a pooled object never draws a
/// streak from where it was before).
class TrailRenderer : public Renderer {
  public:
    float time = 0.25f;                     ///< seconds a point lives
    float startWidth = 0.1f, endWidth = 0;  ///< world units at the head and at the tail
    Gradient colorGradient;
    bool emitting = true;
    float minVertexDistance = 0.05f;  ///< world units between dropped points
    void Clear();
    void LateUpdate() override;
    void Draw(RenderQueue& queue) const override;
    size_t pointCount() const { return points_.size(); }

  protected:
    void OnRendererEnable() override { Clear(); }

  private:
    struct Point {
        Vec2 pos;
        double born;
    };
    std::vector<Point> points_;  // oldest first
};

}  // namespace eng
