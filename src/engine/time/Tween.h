#pragma once
// Tweens: a value from a to b, or an object moved to a point, over a time with an easing, ticked
// with scaled game time. Every tween has an id that can be queried and cancelled; a tween with a
// target object ends by itself when that object is destroyed.
//   int id = tweens.Value(go, 0, 1, 0.3f).Ease(Ease::OutQuad).OnUpdate([&](float a) { ... }).id();
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class GameObject;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Eased progress for t in [0, 1]: 0 at 0 and 1 at 1 for every kind.
float Evaluate(Ease ease, float t);

class TweenManager;

/// Builder returned when a tween is made; set options before the next tween tick.
class TweenBuilder {
public:
    TweenBuilder(TweenManager* manager, int id) : manager_(manager), id_(id) {}
    TweenBuilder& Ease(Ease ease);
    TweenBuilder& Delay(float seconds);
    TweenBuilder& OnUpdate(std::function<void(float)> fn);
    TweenBuilder& OnUpdateVec3(std::function<void(Vec3)> fn);
    TweenBuilder& OnComplete(std::function<void()> fn);
    /// Ticks with unscaled time (menus that run while the game is paused).
    TweenBuilder& IgnoreTimeScale(bool ignore = true);
    /// Repeats: -1 for ever; with pingPong each repeat runs backwards.
    TweenBuilder& Loop(int count, bool pingPong = false);
    int id() const { return id_; }

private:
    TweenManager* manager_;
    int id_;
};

class TweenManager {
public:
    /// A float from `from` to `to`; the update callback receives the eased value.
    TweenBuilder Value(GameObject* target, float from, float to, float duration);
    TweenBuilder Value(GameObject* target, Vec3 from, Vec3 to, float duration);
    /// Moves the target's world position from where it is when the tween starts to `to`.
    TweenBuilder Move(GameObject* target, Vec3 to, float duration);
    TweenBuilder MoveLocal(GameObject* target, Vec3 to, float duration);
    TweenBuilder Scale(GameObject* target, Vec3 to, float duration);

    bool IsTweening(int id) const;
    bool IsTweening(const GameObject* target) const;
    /// Cancels without calling the completion callback.
    void Cancel(int id);
    void Cancel(const GameObject* target);
    void Tick(float scaledDelta, float unscaledDelta);
    void Clear();
    size_t Count() const;

private:
    friend class TweenBuilder;
    enum class Kind { Value, Vec3Value, Move, MoveLocal, Scale };
    struct Tween {
        int id;
        Kind kind;
        const GameObject* targetKey;
        Ref<GameObject> target;
        bool hasTarget;
        Vec3 from, to;
        float duration, delay = 0, elapsed = 0;
        eng::Ease ease = eng::Ease::Linear;
        std::function<void(float)> onUpdate;
        std::function<void(Vec3)> onUpdateVec3;
        std::function<void()> onComplete;
        bool ignoreTimeScale = false;
        bool started = false;
        bool done = false;
        bool fresh = true;  // made during this tick: runs from the next one
        int loops = 0;
        bool pingPong = false;
    };
    TweenBuilder Make(Kind kind, GameObject* target, Vec3 from, Vec3 to, float duration);
    Tween* Find(int id);
    void Apply(Tween& t, float progress);

    std::vector<std::unique_ptr<Tween>> tweens_;
    int nextId_ = 0;
};

}  // namespace eng
