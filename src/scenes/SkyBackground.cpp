/*
 * Builds a gradient and a field of glowing dots under one root, then makes the dots twinkle.
 * Create scatters the stars with a generator of its own and records each one's renderer, base
 * alpha, speed and phase. Update advances one clock and sets each star's alpha from a sine of it.
 * The renderers are held as plain pointers to child objects, so a star must not be destroyed while
 * the component still updates.
 */
#include "scenes/SkyBackground.h"

#include <cmath>
#include <random>

#include "engine/render/SpriteFactory.h"
#include "engine/scene/World.h"
#include "scenes/SceneValues.h"

namespace sv {

SkyBackground* SkyBackground::Create(eng::GameObject* parent, float width, float height, int starCount) {
    auto* root = eng::CreateGameObject("Sky", parent ? &parent->transform() : nullptr);
    auto* sky = root->AddComponent<SkyBackground>();

    auto* gradient = eng::CreateGameObject("SkyGradient", &root->transform());
    auto* g = gradient->AddComponent<eng::SpriteRenderer>();
    g->sprite = eng::SpriteFactory::VerticalGradient(scene::kSkyBottom, scene::kSkyTop);
    g->size = {width, height};
    g->sortingOrder = scene::kOrderSky;

    // The field is the same on every run: its own generator leaves the game's random source alone.
    std::mt19937 rng(7);
    // The stars depend on the order of the draws: one more or one fewer call inside the loop
    // changes every star after it.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto dot = eng::SpriteFactory::Glow(0.16f);
    for (int i = 0; i < starCount; ++i) {
        auto* star = eng::CreateGameObject("SkyStar", &root->transform());
        star->transform().SetLocalPosition({(unit(rng) - 0.5f) * width, (unit(rng) - 0.5f) * height, 0});
        // Multiplying two draws favours small values: sizes run from 0.35 to 1.45 but average
        // about 0.63, so large stars are rare.
        float size = 0.35f + unit(rng) * unit(rng) * 1.1f;
        star->transform().SetLocalScale({size, size, 1});
        auto* r = star->AddComponent<eng::SpriteRenderer>();
        r->sprite = dot;
        // About 15 in 100 stars come out warm, 25 bluish and the rest white.
        float warm = unit(rng);
        r->color = warm > 0.85f  ? eng::Color::Hex(0xffe6b0)
                   : warm > 0.6f ? eng::Color::Hex(0xb8c8ff)
                                 : eng::Color::White();
        r->sortingOrder = scene::kOrderSky + 1;
        // Alpha 0.6 to 1, speed 0.4 to 1.8 radians per second and a phase anywhere in a full turn,
        // so neighbours do not pulse together.
        sky->stars_.push_back({r, 0.6f + unit(rng) * 0.4f, 0.4f + unit(rng) * 1.4f, unit(rng) * 6.283f});
    }
    return sky;
}

void SkyBackground::Update() {
    // Unscaled time keeps the sky moving when the game's time is slowed or stopped.
    time_ += eng::Time::unscaledDeltaTime();
    for (auto& s : stars_) {
        // Runs between 0.3 and 1. It multiplies the stored base alpha and not the current one, so
        // the dimming does not build up from frame to frame.
        float twinkle = 0.65f + 0.35f * std::sin(time_ * s.speed + s.phase);
        s.renderer->color = s.renderer->color.WithAlpha(s.baseAlpha * twinkle);
    }
}

}  // namespace sv
