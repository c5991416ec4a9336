#pragma once
// World-space drawables. Drawn back to front by sortingOrder, then by creation order.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace eng {

class Renderer : public Component {
public:
    int sortingOrder = 0;
    bool visible = true;  ///< like an enabled renderer; a disabled component also hides it
    void OnEnable() override;
    void OnDisable() override;
    /// Submits this frame's drawing.
    virtual void Draw(class RenderQueue& queue) const = 0;
};

class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    /// When set (non-zero), the sprite is stretched to this size in world units instead of its own.
    Vec2 size{};
    void Draw(RenderQueue& queue) const override;
};

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.05f, endWidth = 0.05f;
    Gradient colorGradient;
    void SetPosition(int index, Vec3 p);
    void SetPositionCount(int n) { positions.resize(static_cast<size_t>(n)); }
    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetColors(Color start, Color end) { colorGradient = Gradient::TwoColors(start, end); }
    void Draw(RenderQueue& queue) const override;
};

/// A fading trail behind a moving object.
class TrailRenderer : public Renderer {
public:
    float time = 0.25f;  ///< seconds a point lives
    float startWidth = 0.1f, endWidth = 0;
    Gradient colorGradient;
    bool emitting = true;
    float minVertexDistance = 0.05f;
    void Clear();
    void LateUpdate() override;
    void Draw(RenderQueue& queue) const override;
    size_t pointCount() const { return points_.size(); }

private:
    struct Point {
        Vec2 pos;
        double born;
    };
    std::vector<Point> points_;
};

/// Text placed in the world (the numbers on blocks).
class TextMesh : public Renderer {
public:
    std::string text;
    float characterSize = 0.3f;  ///< height of a line in world units
    Color color = Color::White();
    bool bold = true;
    enum class Anchor { Center, Left, Right } anchor = Anchor::Center;
    void Draw(RenderQueue& queue) const override;
};

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 1;
        bool loop = false;
        float startLifetime = 0.6f;
        float startSpeedMin = 1, startSpeedMax = 3;
        float startSizeMin = 0.05f, startSizeMax = 0.12f;
        Color startColor = Color::White();
        int maxParticles = 200;
        float gravity = 0;  ///< world units / s^2, downwards
        bool playOnAwake = false;
    } main;
    int burstCount = 20;          ///< emitted at once by Play
    float ratePerSecond = 0;      ///< continuous emission while playing
    Gradient colorOverLifetime;   ///< multiplies startColor
    float sizeOverLifetimeEnd = 0;  ///< size multiplier at end of life (linear from 1)
    SpriteRef sprite;             ///< null: a soft dot

    void Play();
    void Stop(bool clear = false);
    void Emit(int count);
    void Clear();
    bool isPlaying() const;
    size_t particleCount() const { return particles_.size(); }
    void Start() override;
    void Update() override;
    void Draw(RenderQueue& queue) const override;

private:
    struct Particle {
        Vec2 pos, vel;
        float age, life, size;
    };
    std::vector<Particle> particles_;
    float playTime_ = -1;  // <0: stopped
    float emitAccumulator_ = 0;
};

}  // namespace eng
