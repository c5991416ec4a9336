/*
 * Turns the running shakes into one camera offset per frame. ShakeOnce adds entries; LateUpdate
 * ages them, sums their noise, drops the finished ones, caps the sum and hands it to the camera.
 * Enabled shakers keep themselves in a shared list, which Instance searches for one in the current
 * world.
 */
#include "engine/render/CameraShaker.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

std::vector<CameraShaker*>& Enabled() {
    static std::vector<CameraShaker*> shakers;
    return shakers;
}

/// Gradient in [-1, 1] at an integer lattice point.
float LatticeGradient(int32_t i, uint32_t seed) {
    // The value depends on nothing but i and seed, so neighbouring cells agree on the gradient at
    // their shared point and the noise has no jumps.
    uint32_t h = static_cast<uint32_t>(i) * 0x9E3779B1u ^ seed * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return (h & 0xffff) / 32767.5f - 1;
}

/// One-dimensional gradient noise, smooth, roughly in [-1, 1].
float Noise(float x, uint32_t seed) {
    auto i = static_cast<int32_t>(std::floor(x));
    float f = x - static_cast<float>(i);
    float fade = f * f * f * (f * (f * 6 - 15) + 10);
    // Each gradient is multiplied by the distance from its own lattice point, so the noise is 0 at
    // whole x. Halfway between gradients 1 and -1, a and b are both 0.5 and the result is 1.
    float a = LatticeGradient(i, seed) * f, b = LatticeGradient(i + 1, seed) * (f - 1);
    return 2 * (a + (b - a) * fade);
}

}  // namespace

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    if (magnitude <= 0) return;
    // Seeds come from a counter, not the game's random source, so shakes never change gameplay draws.
    shakes_.push_back({magnitude, std::max(0.0f, roughness), std::max(0.0f, fadeInTime),
                       std::max(0.0f, fadeOutTime), 0, 0, nextSeed_++});
}

void CameraShaker::LateUpdate() {
    float dt = Time::deltaTime();
    Vec2 total{};
    for (Shake& s : shakes_) {
        s.age += dt;
        s.tick += dt * s.roughness;
        float amount;
        // A zero fadeIn skips this branch, so nothing is divided by zero. With fadeIn 0.1 and
        // fadeOut 0.4, age 0.3 gives 1 - 0.2 / 0.4 = 0.5.
        if (s.age < s.fadeIn) {
            amount = s.age / s.fadeIn;
        } else {
            amount = s.fadeOut > 0 ? 1 - (s.age - s.fadeIn) / s.fadeOut : 0;
        }
        amount = mathf::Clamp01(amount);
        // Doubling the seed gives x and y separate noise: seed 3 uses 6 and 7, seed 4 uses 8 and
        // 9.
        total += Vec2{Noise(s.tick, s.seed * 2), Noise(s.tick, s.seed * 2 + 1)} *
                 (s.magnitude * positionInfluence * amount);
    }
    std::erase_if(shakes_, [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; });
    float length = total.Length();
    // Scaling the whole vector caps its length and keeps its direction.
    if (length > maxMagnitude) total = total * (maxMagnitude / length);
    offset_ = total;
    if (Camera* cam = TargetCamera()) cam->shakeOffset = offset_;
}

Camera* CameraShaker::TargetCamera() const {
    if (auto* own = GetComponent<Camera>()) return own;
    return Camera::main();
}

void CameraShaker::OnEnable() {
    Enabled().push_back(this);
}

void CameraShaker::OnDisable() {
    std::erase(Enabled(), this);
    shakes_.clear();
    offset_ = {};
    if (Camera* cam = TargetCamera()) cam->shakeOffset = {};
}

CameraShaker* CameraShaker::Instance() {
    World* world = World::Current();
    for (CameraShaker* s : Enabled())
        if (s->gameObject()->world() == world && s->IsAlive()) return s;
    return nullptr;
}

}  // namespace eng
