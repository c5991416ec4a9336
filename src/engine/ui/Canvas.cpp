/*
 * Converts between screen pixels and reference pixels and answers how canvases nest and show. Each
 * conversion works out the fit again from the current screen size, so a resize takes effect at the
 * next call. Enabling a canvas registers it with the world's UISystem, and disabling it takes it
 * out again.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {
struct Fit {
    float scale, offsetX, offsetY, screenHeight;
};
// A 1080 x 2400 screen gives scale 1 and offsetY 240; a 1200 x 1920 one gives scale 1 and offsetX
// 60.
Fit ScreenFit() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float k = std::min(w / kReferenceWidth, h / kReferenceHeight);
    if (!(k > 0)) k = 1;  // no screen yet: reference pixels as they are
    return {k, (w - kReferenceWidth * k) / 2, (h - kReferenceHeight * k) / 2, h};
}
}  // namespace

float Canvas::ScaleFactor() {
    return ScreenFit().scale;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) {
    const Fit f = ScreenFit();
    return {(screen.x - f.offsetX) / f.scale, (f.screenHeight - f.offsetY - screen.y) / f.scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) {
    const Fit f = ScreenFit();
    return {f.offsetX + canvas.x * f.scale, f.screenHeight - f.offsetY - canvas.y * f.scale};
}

Rect Canvas::CanvasToScreen(Rect canvas) {
    const Fit f = ScreenFit();
    // Canvas y points up, so the top edge is y + height.
    const Vec2 topLeft = CanvasToScreen(Vec2{canvas.x, canvas.y + canvas.height});
    return {topLeft.x, topLeft.y, canvas.width * f.scale, canvas.height * f.scale};
}

float Canvas::MarginHeight() {
    const Fit f = ScreenFit();
    return f.offsetY / f.scale;
}

// Never past the reference area's own edge: there the field begins, which the HUD and the panels
// must not cover, so a safe area larger than the margin is left to overlap them.
float Canvas::TopEdgeShift() {
    const Fit f = ScreenFit();
    // With offsetY 240 at scale 1, a safe top of 100 gives 140 and one of 300 gives 0.
    return std::max(0.0f, f.offsetY - Screen::SafeArea().top) / f.scale;
}

float Canvas::BottomEdgeShift() {
    const Fit f = ScreenFit();
    return std::max(0.0f, f.offsetY - Screen::SafeArea().bottom) / f.scale;
}

bool Canvas::IsSortingRoot() const {
    if (overrideSorting) return true;
    const Transform* parent = transform().parent();
    // The search starts at the parent object, so this canvas cannot be its own answer.
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

bool Canvas::IsShown(const GameObject* object) {
    // One disabled canvas hides the object however far up it sits, so the walk goes on to the
    // root.
    if (!object || !object->activeInHierarchy()) return false;
    bool any = false;
    for (const Transform* t = &object->transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (!c->enabled()) return false;
            any = true;
        }
    return any;
}

void Canvas::OnEnable() {
    if (auto* ui = gameObject()->world()->GetSystem<UISystem>()) ui->Register(this);
}

void Canvas::OnDisable() {
    if (auto* ui = gameObject()->world()->GetSystem<UISystem>()) ui->Unregister(this);
}

}  // namespace eng
