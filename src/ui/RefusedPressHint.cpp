/*
 * Runs two independent tweens for a refused press: one swings the widget around its resting place,
 * the other times and fades a hint box that is its child. Show restarts both, building the box the
 * first time a text is needed and afterwards only refilling and placing it. restPosition ties the
 * shake together: it is recorded before a shake starts and restored by Settle when the shake
 * completes or the component is disabled.
 */
#include "ui/RefusedPressHint.h"

#include <algorithm>
#include <cmath>

#include "data/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sv {
namespace {
constexpr float kPadding = 22;  // reference pixels around the hint's text
constexpr float kMargin = 16;   // reference pixels kept between the hint and the screen's sides
constexpr float kShakes = 3;    // back-and-forth swings of one shake
const eng::Color kHintBack{0.05f, 0.06f, 0.16f, 0.88f};
const eng::Color kHintInk{1, 0.93f, 0.72f, 1};
}  // namespace

RefusedPressHint* RefusedPressHint::On(eng::Component& widget) {
    if (auto* hint = widget.GetComponent<RefusedPressHint>()) return hint;
    return widget.gameObject()->AddComponent<RefusedPressHint>();
}

void RefusedPressHint::Show(const std::string& locKey) {
    auto* rect = GetComponent<eng::RectTransform>();
    if (!rect) return;
    // Must come before the cancel below. A press during a shake finds the widget off its place,
    // and recording that position would shift it a little further with each quick press.
    if (!IsShaking()) restPosition = rect->anchoredPosition;
    eng::Tweens().Cancel(shakeTween);
    eng::Ref<eng::RectTransform> shaken = rect;
    const eng::Vec2 rest = restPosition;
    const float reach = shakeDistance;
    // Unscaled time lets the shake play while the game's time scale is 0. The swing shrinks with 1
    // - t: at a reach of 14 the first peak, near t = 1/12, is about 12.8, and at t = 1 the widget
    // is back at rest.
    shakeTween = eng::Tweens()
                     .Value(gameObject(), 0, 1, shakeTime)
                     .IgnoreTimeScale()
                     .OnUpdate([shaken, rest, reach](float t) {
                         if (eng::RectTransform* r = shaken.get())
                             r->anchoredPosition = {
                                 rest.x + reach * (1 - t) * std::sin(t * kShakes * 2 * eng::kPi), rest.y};
                     })
                     .OnComplete([this] { Settle(); })
                     .id();

    const std::string text = locKey.empty() ? std::string() : Localization::GetTextOrMarker(locKey);
    eng::Tweens().Cancel(hintTween);
    if (text.empty()) {
        // A hint left from an earlier refusal is hidden here, since its tween, which would have
        // done so, has just been cancelled.
        if (eng::GameObject* shown = hintRect ? hintRect->gameObject() : nullptr) shown->SetActive(false);
        return;
    }
    BuildHint();
    PlaceHint(text);
    eng::Ref<eng::CanvasGroup> group = hintGroup;
    // The share of the time at full opacity: 0.4 of 1.8 seconds gives about 0.78, after which
    // alpha falls evenly to 0. The lower bound on hintTime prevents a division by zero; with a
    // fadeTime of 0 the result is 1 and the fading branch is not reached.
    const float fadeFrom = std::clamp(1 - fadeTime / std::max(hintTime, 1e-3f), 0.0f, 1.0f);
    hintTween = eng::Tweens()
                    .Value(gameObject(), 0, 1, hintTime)
                    .IgnoreTimeScale()
                    .OnUpdate([group, fadeFrom](float t) {
                        if (eng::CanvasGroup* g = group.get())
                            g->alpha = t <= fadeFrom ? 1 : std::max(0.0f, (1 - t) / (1 - fadeFrom));
                    })
                    .OnComplete([this] {
                        if (hintRect) hintRect->gameObject()->SetActive(false);
                    })
                    .id();
}

std::string RefusedPressHint::ShownHint() const {
    if (!hintRect || !hintText || !hintRect->gameObject()->activeInHierarchy()) return {};
    return hintText->text;
}

bool RefusedPressHint::IsShaking() const {
    return eng::Tweens().IsTweening(shakeTween);
}

void RefusedPressHint::OnDisable() {
    eng::Tweens().Cancel(hintTween);
    if (hintRect) hintRect->gameObject()->SetActive(false);
    // Settle runs only for a shake in progress. At other times restPosition may be unset or out of
    // date, and restoring it would move the widget.
    if (IsShaking()) {
        eng::Tweens().Cancel(shakeTween);
        Settle();
    }
}

void RefusedPressHint::Settle() {
    if (auto* rect = GetComponent<eng::RectTransform>()) rect->anchoredPosition = restPosition;
}

// Built once and then reused, hidden between refusals. The box hangs from the widget's top middle
// by its own bottom middle, so it grows upwards, and it takes no raycasts, leaving presses to what
// lies beneath.
void RefusedPressHint::BuildHint() {
    if (hintRect) return;
    eng::GameObject* box = eng::CreateUIObject("RefusedHint", gameObject(), {0.5f, 1}, {0.5f, 1});
    auto* rect = box->GetComponent<eng::RectTransform>();
    rect->pivot = {0.5f, 0};
    auto* group = box->AddComponent<eng::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* back = box->AddComponent<eng::Image>();
    back->color = kHintBack;
    back->raycastTarget = false;
    eng::GameObject* label = eng::CreateUIObject("Text", box, {0, 0}, {1, 1});
    auto* text = label->AddComponent<eng::Text>();
    text->fontSize = fontSize;
    text->color = kHintInk;
    text->wrap = false;
    text->richText = false;
    hintRect = rect;
    hintText = text;
    hintGroup = group;
}

void RefusedPressHint::PlaceHint(const std::string& text) {
    eng::RectTransform* rect = hintRect.get();
    eng::Text* label = hintText.get();
    auto* widget = GetComponent<eng::RectTransform>();
    if (!rect || !label || !widget) return;
    label->text = text;
    const float width = eng::Text::Measure(text, fontSize, false) + 2 * kPadding;
    rect->sizeDelta = {width, fontSize + kPadding};
    // Above the widget's middle, moved in where the widget stands near a side of the screen.
    const eng::Rect around = widget->WorldRect();
    // The widget may be drawn scaled, and its child hint with it. The limits are therefore worked
    // out in world units and the shift is divided by the scale again to become a local offset.
    const float scale = widget->RectSize().x > 0 ? around.width / widget->RectSize().x : 1;
    const float centre = around.x + around.width / 2;
    const float half = width * scale / 2;
    // At scale 1, a hint 300 wide over a widget centred at 60 needs its centre at 150 + 16 = 166,
    // so it shifts by 106. The max keeps the upper limit from falling below the lower one, as
    // clamp requires; a hint too wide for the screen then keeps its left margin.
    const float placed =
        std::clamp(centre, half + kMargin, std::max(half + kMargin, eng::kReferenceWidth - half - kMargin));
    rect->anchoredPosition = {scale > 0 ? (placed - centre) / scale : 0, gap};
    rect->gameObject()->SetActive(true);
}

}  // namespace sv
