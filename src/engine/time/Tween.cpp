/*
 * Advances values and object transforms over time. Make stores a tween and returns a builder that
 * holds only its id, so each option call looks the tween up again through Find. Tick then handles
 * delay, start, progress and repeats, with Apply easing the progress, writing the transform and
 * calling the update callbacks. Tweens are held by unique_ptr, so a Tween pointer stays valid when
 * a callback adds more and the vector grows. Finished or cancelled ones are marked done and erased
 * at the end of Tick.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // Two mirrored halves that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // Dips below 0 before rising: t = 0.5 gives about -0.088.
        case Ease::InBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::OutElastic: {
            // The end points are returned exactly; at t = 1 the formula below would give about
            // 1.0005.
            if (t == 0 || t == 1) return t;
            const float c4 = (2 * kPi) / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
        // Four parabolas of equal curvature, each shifted to its own centre and raised so that
        // they join. For t = 0.5 the second applies: t becomes about -0.045 and the result is
        // 0.7656.
        case Ease::OutBounce: {
            const float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
            if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
    }
    return t;
}

// Skips done tweens, so builder calls on one that has ended or been cancelled have no effect.
TweenManager::Tween* TweenManager::Find(int id) {
    for (auto& t : tweens_)
        if (t->id == id && !t->done) return t.get();
    return nullptr;
}

TweenBuilder& TweenBuilder::Ease(eng::Ease ease) {
    if (auto* t = manager_->Find(id_)) t->ease = ease;
    return *this;
}
TweenBuilder& TweenBuilder::Delay(float seconds) {
    if (auto* t = manager_->Find(id_)) t->delay = std::max(0.0f, seconds);
    return *this;
}
TweenBuilder& TweenBuilder::OnUpdate(std::function<void(float)> fn) {
    if (auto* t = manager_->Find(id_)) t->onUpdate = std::move(fn);
    return *this;
}
TweenBuilder& TweenBuilder::OnUpdateVec3(std::function<void(Vec3)> fn) {
    if (auto* t = manager_->Find(id_)) t->onUpdateVec3 = std::move(fn);
    return *this;
}
TweenBuilder& TweenBuilder::OnComplete(std::function<void()> fn) {
    if (auto* t = manager_->Find(id_)) t->onComplete = std::move(fn);
    return *this;
}
TweenBuilder& TweenBuilder::IgnoreTimeScale(bool ignore) {
    if (auto* t = manager_->Find(id_)) t->ignoreTimeScale = ignore;
    return *this;
}
TweenBuilder& TweenBuilder::Loop(int count, bool pingPong) {
    if (auto* t = manager_->Find(id_)) {
        t->loops = count;
        t->pingPong = pingPong;
    }
    return *this;
}

TweenBuilder TweenManager::Make(Kind kind, GameObject* target, Vec3 from, Vec3 to, float duration) {
    auto t = std::make_unique<Tween>();
    t->id = ++nextId_;
    t->kind = kind;
    t->targetKey = target;
    t->target = Ref<GameObject>(target);
    // Remembers that an object was given, so that Tick can tell a destroyed target from a tween
    // made without one.
    t->hasTarget = target != nullptr;
    t->from = from;
    t->to = to;
    t->duration = std::max(0.0f, duration);
    tweens_.push_back(std::move(t));
    return TweenBuilder(this, nextId_);
}

TweenBuilder TweenManager::Value(GameObject* target, float from, float to, float duration) {
    return Make(Kind::Value, target, {from, 0, 0}, {to, 0, 0}, duration);
}
TweenBuilder TweenManager::Value(GameObject* target, Vec3 from, Vec3 to, float duration) {
    return Make(Kind::Vec3Value, target, from, to, duration);
}
TweenBuilder TweenManager::Move(GameObject* target, Vec3 to, float duration) {
    // The start value is a placeholder; Tick reads the real one from the transform once the delay
    // is over.
    return Make(Kind::Move, target, {}, to, duration);
}
TweenBuilder TweenManager::MoveLocal(GameObject* target, Vec3 to, float duration) {
    return Make(Kind::MoveLocal, target, {}, to, duration);
}
TweenBuilder TweenManager::Scale(GameObject* target, Vec3 to, float duration) {
    return Make(Kind::Scale, target, {}, to, duration);
}

bool TweenManager::IsTweening(int id) const {
    // A tween without a target counts until it is done; one with a target also stops counting when
    // the object is gone.
    for (auto& t : tweens_)
        if (t->id == id) return !t->done && (!t->hasTarget || t->target);
    return false;
}
bool TweenManager::IsTweening(const GameObject* target) const {
    for (auto& t : tweens_)
        if (t->targetKey == target && !t->done && t->target) return true;
    return false;
}
void TweenManager::Cancel(int id) {
    for (auto& t : tweens_)
        if (t->id == id) t->done = true;
}
void TweenManager::Cancel(const GameObject* target) {
    // Compares the raw pointer only, so a null target cancels the tweens made without one.
    for (auto& t : tweens_)
        if (t->targetKey == target) t->done = true;
}

void TweenManager::Apply(Tween& t, float progress) {
    float e = Evaluate(t.ease, progress);
    // Elastic and back overshoot, so interpolate without clamping.
    Vec3 v = t.from + (t.to - t.from) * e;
    GameObject* go = t.target.get();
    switch (t.kind) {
        case Kind::Value: break;
        case Kind::Vec3Value: break;
        case Kind::Move: if (go) go->transform().SetPosition(v); break;
        case Kind::MoveLocal: if (go) go->transform().SetLocalPosition(v); break;
        case Kind::Scale: if (go) go->transform().SetLocalScale(v); break;
    }
    // The float callback gets the x component, where Value stores its number; for Move it is the x
    // position.
    if (t.onUpdate) t.onUpdate(v.x);
    if (t.onUpdateVec3) t.onUpdateVec3(v);
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta) {
    // Tweens made by callbacks during this tick keep fresh set and lie beyond count, so they wait
    // for the next tick.
    for (auto& t : tweens_) t->fresh = false;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->done || t->fresh) continue;
        if (t->hasTarget && !t->target) {
            t->done = true;
            continue;
        }
        float dt = t->ignoreTimeScale ? unscaledDelta : scaledDelta;
        if (t->delay > 0) {
            t->delay -= dt;
            if (t->delay > 0) continue;
            // Time left over after the delay goes into the tween: a delay of 0.1 and a step of
            // 0.25 leave 0.15.
            dt = -t->delay;
            t->delay = 0;
        }
        // Read once, after the delay, so movement made meanwhile is respected. Repeats keep this
        // start value.
        if (!t->started) {
            t->started = true;
            GameObject* go = t->target.get();
            if (go && t->kind == Kind::Move) t->from = go->transform().position();
            if (go && t->kind == Kind::MoveLocal) t->from = go->transform().localPosition();
            if (go && t->kind == Kind::Scale) t->from = go->transform().localScale();
        }
        t->elapsed += dt;
        // A zero duration finishes on the first step after the delay and avoids a division by
        // zero.
        float progress = t->duration > 0 ? t->elapsed / t->duration : 1.0f;
        if (progress < 1.0f) {
            Apply(*t, progress);
            continue;
        }
        Apply(*t, 1.0f);
        // Counts repeats after the first run, so 2 plays three times; a negative count is never
        // decremented and repeats until cancelled or the target is gone.
        if (t->loops != 0) {
            if (t->loops > 0) --t->loops;
            t->elapsed = 0;
            if (t->pingPong) std::swap(t->from, t->to);
            continue;
        }
        // Marked before the completion callback, so code called from there already sees this tween
        // as ended.
        t->done = true;
        if (t->onComplete) {
            auto fn = std::move(t->onComplete);  // may make new tweens and move the vector
            fn();
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->done; });
}

void TweenManager::Clear() { tweens_.clear(); }

size_t TweenManager::Count() const {
    size_t n = 0;
    for (auto& t : tweens_)
        if (!t->done) ++n;
    return n;
}

}  // namespace eng
