#pragma once
// Orthographic camera: orthographicSize is half the visible height in world units.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x0b0b2a);
    /// Width / height of the screen.
    float aspect() const;
    Vec3 ScreenToWorldPoint(Vec2 screenPixels) const;  ///< screen: pixels, origin top-left
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// Visible world rectangle.
    Rect WorldRect() const;
    /// Offset added by camera shake this frame.
    Vec2 shakeOffset{};

    void OnEnable() override;
    void OnDisable() override;
    static Camera* main();
};

/// Screen of the render target, in pixels.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int w, int h);
};

/// Short camera shakes that never add up beyond a cap.
class CameraShaker : public Component {
public:
    void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    float maxMagnitude = 0.35f;
    void LateUpdate() override;
    static CameraShaker* Instance();

private:
    struct Shake {
        float magnitude, roughness, fadeIn, fadeOut, age = 0, seed;
    };
    std::vector<Shake> shakes_;
};

}  // namespace eng
