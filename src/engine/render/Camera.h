#pragma once
// Orthographic camera: orthographicSize is half the visible height in world units. Screen points
// are render-target pixels with the origin at the top-left and y down (the pointer's convention).
#include "engine/core/Math.h"
#include "engine/render/CameraShaker.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x0b0b2a);
    /// Offset added by camera shake this frame. It only moves the picture: the conversions below
    /// use the steady camera, so aiming does not jitter while the screen shakes.
    Vec2 shakeOffset{};

    /// Width / height of the screen.
    float aspect() const;
    /// World units per screen pixel.
    float unitsPerPixel() const;
    Vec3 ScreenToWorldPoint(Vec2 screenPixels) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// Visible world rectangle.
    Rect WorldRect() const;

    void OnEnable() override;
    void OnDisable() override;
    /// The enabled camera tagged "MainCamera" in the current world, else its first enabled camera.
    static Camera* main();
};

}  // namespace eng
