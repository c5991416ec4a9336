/*
 * Runs the menu fades as tweens owned by a game object. Alpha, Show and Close all end up in Value,
 * which cancels the owner's running tweens before it starts a new one. A fade replaced this way
 * does not reach its end callback, so callers restore whatever the next opening needs themselves.
 */
#include "menus/PanelFade.h"

#include "audio/SoundManager.h"
#include "core/SceneController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace sv {

int PanelFade::Value(eng::GameObject* owner, float from, float to, float seconds,
                     std::function<void(float)> onUpdate, std::function<void()> onComplete) {
    if (!owner) return -1;
    eng::TweenManager& tweens = owner->world()->tweens();
    // Done before the zero-seconds case too, or an older fade would go on and overwrite the value
    // set at once. It covers the whole owner, so two values cannot be faded on one object at the
    // same time through here.
    tweens.Cancel(owner);
    if (seconds <= 0) {
        if (onUpdate) onUpdate(to);
        if (onComplete) onComplete();
        return -1;
    }
    // Without this the object would keep its old value until the tween's first step.
    if (onUpdate) onUpdate(from);
    eng::TweenBuilder tween = tweens.Value(owner, from, to, seconds).IgnoreTimeScale();
    if (onUpdate) tween.OnUpdate(std::move(onUpdate));
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween.id();
}

int PanelFade::Alpha(eng::CanvasGroup* group, float from, float to, float seconds,
                     std::function<void()> onComplete) {
    if (!group) return -1;
    // The reference is tested at each step, as the group may be gone before the fade ends.
    eng::Ref<eng::CanvasGroup> target = group;
    return Value(
        group->gameObject(), from, to, seconds,
        [target](float a) {
            if (eng::CanvasGroup* g = target.get()) g->alpha = a;
        },
        std::move(onComplete));
}

void PanelFade::Show(IOverlayCanvas* panel, eng::Canvas* canvas, eng::CanvasGroup* group, float seconds) {
    if (SceneController* scene = SceneController::Instance()) scene->AddOverlay(panel);
    if (canvas) canvas->SetEnabled(true);
    if (!group) return;
    group->interactable = true;
    Alpha(group, 0, 1, seconds);
}

void PanelFade::Close(IOverlayCanvas* panel, eng::Canvas* canvas, eng::CanvasGroup* group, float seconds,
                      std::function<void()> onClosed) {
    if (SceneController* scene = SceneController::Instance()) scene->RemoveOverlay(panel);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
    eng::Ref<eng::Canvas> surface = canvas;
    auto hide = [surface, onClosed = std::move(onClosed)] {
        if (eng::Canvas* c = surface.get()) c->SetEnabled(false);
        if (onClosed) onClosed();
    };
    // With no group there is nothing to fade, so the canvas is disabled and onClosed runs before
    // Close returns.
    if (!group) {
        hide();
        return;
    }
    // Input stops at the start of the fade, so the vanishing panel cannot be pressed.
    group->interactable = false;
    Alpha(group, 1, 0, seconds, std::move(hide));
}

}  // namespace sv
