#pragma once
// Short camera shakes that never add up beyond a cap. Each shake follows smooth noise whose speed
// is its roughness, fades in, then fades out; the sum offsets the camera's picture.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera;

class CameraShaker : public Component {
  public:
    /// magnitude: strength (world offset = magnitude x positionInfluence); roughness: noise cycles per
    /// second; fade times in seconds of game time.
    void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    /// Largest total offset in world units, whatever the number of shakes.
    float maxMagnitude = 0.35f;
    /// World units of offset per unit of magnitude.
    float positionInfluence = 0.1f;
    /// Shakes still running.
    size_t activeShakes() const { return shakes_.size(); }
    Vec2 offset() const { return offset_; }

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The enabled shaker of the current world, or null.
    static CameraShaker* Instance();

  private:
    struct Shake {
        float magnitude, roughness, fadeIn, fadeOut;
        float age = 0, tick = 0;
        uint32_t seed;
    };
    Camera* TargetCamera() const;
    std::vector<Shake> shakes_;
    Vec2 offset_{};
    uint32_t nextSeed_ = 1;
};

}  // namespace eng
