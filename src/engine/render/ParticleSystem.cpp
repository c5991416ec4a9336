/*
 * Simulates particles on the CPU and submits each visible one as a sprite. Play resets the clock
 * and fires the burst; Update moves and ages what is alive, removes the dead and, while emitting,
 * adds more through the same Emit. playing_ outlasts emission and falls once the list is empty or
 * Stop is called.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
void DrawSoftDot(Texture& t) {
    float c = t.width() / 2.0f;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            float r = Vec2::Distance({x + 0.5f, y + 0.5f}, {c, c}) / (c - 1);
            float a = mathf::Clamp01((1 - r) / 0.45f);  // solid core, soft rim
            t.pixels()[static_cast<size_t>(y) * t.width() + x] =
                static_cast<uint32_t>(std::lround(a * a * (3 - 2 * a) * 255)) << 24 | 0xffffffu;
        }
}
}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitAccumulator_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

// Each particle takes angle, speed and size from the stream in that order, so reordering the draws
// changes what a seeded run shows. Particles over the limit take none.
void ParticleSystem::Emit(int count) {
    Vec2 origin = transform().position().xy();
    RandomStream& effects = Random::Effects();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        Vec2 dir = Vec2::FromAngle(effects.Range(0.0f, 360.0f));
        float speed = effects.Range(main.startSpeedMin, main.startSpeedMax);
        float size = effects.Range(main.startSizeMin, main.startSizeMax);
        // The floor on life keeps Draw's age / life from dividing by zero.
        particles_.push_back({origin, dir * speed, 0, std::max(1e-3f, main.startLifetime), size});
    }
}

void ParticleSystem::Clear() {
    particles_.clear();
    emitAccumulator_ = 0;
}

void ParticleSystem::Start() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel.y -= main.gravity * dt;
        p.pos += p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // After Stop the living particles have still moved and aged above; only emission is skipped.
    if (!playing_) return;
    if (emitting() && ratePerSecond > 0) {
        // The fraction carries over between frames: at 50 per second and dt = 0.016 the sum is
        // 0.8, then 1.6, so one particle comes out and 0.6 stays.
        emitAccumulator_ += ratePerSecond * dt;
        int n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= static_cast<float>(n);
        Emit(n);
    }
    elapsed_ += dt;
    if (!emitting() && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(RenderQueue& queue) const {
    if (particles_.empty()) return;
    static const SpriteRef softDot = SpriteFactory::Custom("particle-dot", 32, 32, 32, DrawSoftDot);
    const SpriteRef& shown = sprite ? sprite : softDot;
    for (const Particle& p : particles_) {
        float t = p.age / p.life;
        Color c = main.startColor * colorOverLifetime.Evaluate(t);
        float size = p.size * mathf::LerpUnclamped(1, sizeOverLifetimeEnd, t);
        if (c.a <= 0 || size <= 0) continue;
        DrawSprite s;
        s.sprite = shown;
        s.center = p.pos;
        s.size = {size, size};
        s.color = c;
        queue.AddSprite(Space::World, sortingOrder, std::move(s), gameObject()->name());
    }
}

}  // namespace eng
