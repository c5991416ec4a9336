/*
 * Creates the effect manager and fills its list with one entry per row of a constant table. An
 * entry pairs the effect's name and type with a prefab, a function that builds the particle system
 * under a given parent when it is called, so no effect object exists yet after this code has run.
 */
#include "scenes/FxPrefabs.h"

#include <array>

#include "audio/FxManager.h"
#include "engine/scene/World.h"

namespace sv {
namespace {

using TypeFx = FxManager::TypeFx;

/// The look of one effect: a burst of particles flying out and fading.
struct FxLook {
    TypeFx type;
    const char* name;
    eng::Color color;
    int count;
    float lifetime;  ///< seconds; also the effect's duration
    float speedMin, speedMax;
    float sizeMin, sizeMax;
    float gravity;
};

// Values follow the field order of FxLook. The array size must match the number of rows: a missing
// row would be zero-filled and pass a null name on.
constexpr std::array<FxLook, 6> kLooks{{
    {TypeFx::BLOCK_DESTROY, "Block destroy", eng::Color::Hex(0x7FD8FF), 18, 0.45f, 1.2f, 3.2f, 0.05f, 0.12f,
     2},
    {TypeFx::STAR_FREE, "Star free", eng::Color::Hex(0xFFE08A), 26, 0.7f, 0.8f, 2.6f, 0.06f, 0.16f, 0},
    {TypeFx::PU_DESTROY_ROW, "Row destroyed", eng::Color::Hex(0xFF8A3D), 16, 0.4f, 1.5f, 3.5f, 0.05f, 0.12f,
     3},
    {TypeFx::PU_PLUS_BALL, "Plus balls", eng::Color::Hex(0x46F0B4), 30, 0.6f, 2.0f, 2.6f, 0.05f, 0.1f, 0},
    {TypeFx::PU_ROCKET_BOMB, "Rocket bomb", eng::Color::Hex(0xFF5FD2), 40, 0.6f, 2.5f, 5.5f, 0.08f, 0.2f, 1},
    {TypeFx::PU_DESTROY_OBSTACULE, "Obstacle destroyed", eng::Color::Hex(0xB48CFF), 24, 0.55f, 1.5f, 4.0f,
     0.06f, 0.14f, 0},
}};
constexpr int kOrderFx = 20;

eng::Prefab<eng::ParticleSystem> Template(const FxLook& look) {
    // The look is captured by value, so the prefab does not depend on the reference it was made
    // from.
    return [look](eng::Transform* parent) {
        auto* fx = eng::CreateGameObject(look.name, parent)->AddComponent<eng::ParticleSystem>();
        fx->main.duration = 0;  // one burst at the start
        fx->main.startLifetime = look.lifetime;
        fx->main.startSpeedMin = look.speedMin;
        fx->main.startSpeedMax = look.speedMax;
        fx->main.startSizeMin = look.sizeMin;
        fx->main.startSizeMax = look.sizeMax;
        fx->main.startColor = look.color;
        fx->main.gravity = look.gravity;
        fx->burstCount = look.count;
        // White throughout, so the hue is left to startColor; alpha falls to 0.8 at 60% of a
        // particle's life and then to 0.
        fx->colorOverLifetime = eng::Gradient{
            {{0, eng::Color::White()}, {0.6f, eng::Color{1, 1, 1, 0.8f}}, {1, eng::Color{1, 1, 1, 0}}}};
        fx->sizeOverLifetimeEnd = 0.3f;
        fx->sortingOrder = kOrderFx;
        return fx;
    };
}

}  // namespace

FxManager* FxPrefabs::BuildFxManager(eng::GameObject* parent) {
    auto* manager = eng::CreateGameObject("FxManager", parent ? &parent->transform() : nullptr)
                        ->AddComponent<FxManager>();
    for (const FxLook& look : kLooks)
        manager->fxList.push_back({look.name, look.type, Template(look), look.lifetime});
    return manager;
}

}  // namespace sv
