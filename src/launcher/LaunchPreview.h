#pragma once
// The aim line: from the launcher along the aim, bouncing off what it meets up to a number of
// bounces and passing through stars, which turn it to the star colour and mark the star as aimed
// at. Its first end point (`hitpoint`) is the target the launcher fires at.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Collider2D;
class GameObject;
class LineRenderer;
}  // namespace eng

namespace sv {

class Block;

class LaunchPreview : public eng::Component {
  public:
    /// World units: radius of the cast circle, the ball's size.
    static constexpr float radiusBall = 0.08f;

    /// Line colour.
    eng::Color defaultColor = eng::Color::White();
    /// Line colour once the line touches a star.
    eng::Color selectStarColor = eng::Color::Hex(0xFFE08A);
    /// The drawn line; its enabled state is the line's visibility.
    eng::Ref<eng::LineRenderer> launchPreview2d;
    /// Bounces drawn when the caller asks for the default.
    int reflections = 2;
    /// Layers the line's casts hit.
    int layerMask = ~0;
    /// Length factor of the aim vector and the cast budget.
    float size = 2;
    /// Alpha of the line's far end relative to its start (the line fades toward its end).
    float tailAlpha = 1;
    /// Marker placed along the aim; the launcher fires toward it.
    eng::Ref<eng::GameObject> hitpoint;

    eng::LineRenderer* LaunchPreview2d() const { return launchPreview2d.get(); }
    bool IsAimStar() const { return isAimStar; }
    Block* StarSelect() const { return starSelect.get(); }
    /// The line is shown.
    bool IsLineShown() const;

    void SetLineAvailable(bool enable);
    /// Recomputes the line and the hit point for an aim vector; overrideReflections above 0 replaces
    /// the default number of bounces.
    void SetEndPoint(eng::Vec2 worldPoint, int overrideReflections);
    void SetEndPoint(eng::Vec3 worldPoint, int overrideReflections) {
        SetEndPoint(worldPoint.xy(), overrideReflections);
    }

  private:
    void HighLighStarAim(eng::Collider2D* colliderStar, bool isAimStarThis);

    bool isAimStar = false;
    eng::Ref<Block> starSelect;
};

}  // namespace sv
