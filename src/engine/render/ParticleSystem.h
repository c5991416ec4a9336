#pragma once
// Particles simulated in world space from the object's position, in scaled game time; directions,
// speeds and sizes are drawn from the effects' random stream, so a seeded run repeats its particles
// and the game's own draws do not depend on them.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

class ParticleSystem : public Renderer {
  public:
    struct MainModule {
        float duration = 1;          ///< seconds of emission after Play (the burst is at its start)
        bool loop = false;           ///< emit at ratePerSecond until stopped
        float startLifetime = 0.6f;  ///< seconds a particle lives
        float startSpeedMin = 1, startSpeedMax = 3;        ///< world units / s, in a random direction
        float startSizeMin = 0.05f, startSizeMax = 0.12f;  ///< diameter in world units
        Color startColor = Color::White();
        int maxParticles = 200;    ///< alive at once; emission beyond it is dropped
        float gravity = 0;         ///< world units / s^2, downwards
        bool playOnAwake = false;  ///< plays when the component starts
    } main;
    int burstCount = 20;            ///< emitted at once by Play
    float ratePerSecond = 0;        ///< continuous emission while emitting
    Gradient colorOverLifetime;     ///< multiplies startColor
    float sizeOverLifetimeEnd = 0;  ///< size multiplier at end of life (linear from 1)
    SpriteRef sprite;               ///< null: a soft dot

    /// Restarts: the burst now, then emission for `main.duration` (or until stopped when looping).
    void Play();
    /// Stops emitting; the particles alive finish their lives unless `clear`.
    void Stop(bool clear = false);
    /// Emits `count` particles at once (within maxParticles).
    void Emit(int count);
    void Clear();
    /// True from Play until emission is over and the last particle has died, or until Stop.
    bool isPlaying() const { return playing_; }
    size_t particleCount() const { return particles_.size(); }
    void Start() override;
    void Update() override;
    void Draw(RenderQueue& queue) const override;

  protected:
    /// A pooled effect that is switched off starts clean next time.
    void OnRendererDisable() override { Stop(true); }

  private:
    struct Particle {
        Vec2 pos, vel;
        float age, life, size;
    };
    bool emitting() const { return playing_ && (main.loop || elapsed_ < main.duration); }
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float emitAccumulator_ = 0;
};

}  // namespace eng
