/*
 * Draws the registered canvases and the focus frame, and passes each frame's input to the event
 * system. OnFrameStart() hooks Draw() into the renderer and then handles input; the renderer later
 * calls back with its queue. Each canvas in DrawOrder() is walked depth first, an object's
 * graphics being queued before its children's.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {
namespace {
void DrawTree(const GameObject* go, RenderQueue& queue, int layer, float alpha) {
    // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25.
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->enabled()) alpha *= g->alpha;
    if (alpha <= 0) return;  // nothing under a transparent group can be seen
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled()) g->Draw(queue, layer, alpha);
    bool clipped = false;
    // The clip is pushed after the object's own graphics, so a mask limits its descendants and not
    // itself. The push needs a RectTransform, and `clipped` keeps the pop below matched to it.
    if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled())
        if (auto* rt = go->GetComponent<RectTransform>()) {
            queue.PushClip(Canvas::CanvasToScreen(rt->WorldRect()), go->name());
            clipped = true;
        }
    for (const Transform* child : go->transform().children())
        if (UISystem::DrawsWithParent(child->gameObject()))
            DrawTree(child->gameObject(), queue, layer, alpha);
    if (clipped) queue.PopClip();
}
}  // namespace

// self_ does not own the system; it holds a plain pointer whose shared count ends with the system,
// which is how the overlay callback learns that it is gone.
UISystem::UISystem(World& world) : events_(*this), self_(std::make_shared<UISystem*>(this)) {
    // Canvases enabled before the system existed.
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->enabled()) Register(c);
}

UISystem::~UISystem() = default;

UISystem* UISystem::Get() {
    World* w = World::Current();
    return w ? w->GetSystem<UISystem>() : nullptr;
}

void UISystem::Register(Canvas* canvas) {
    // A canvas listed twice would be drawn twice, and the constructor may register one that also
    // registers itself.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.emplace_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
    // Also sweeps out references whose canvas no longer exists.
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return c == canvas || !c; });
}

std::vector<Canvas*> UISystem::DrawOrder() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.get();
            c && c->IsAlive() && c->IsSortingRoot() && Canvas::IsShown(c->gameObject()))
            out.push_back(c);
    // Stable, so canvases of equal sortingOrder stay in registration order: orders 5, 0, 5 become
    // 0, then the first 5, then the second.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// Looking at the child's own active flag is enough, because the walk comes down through its
// parents. A disabled canvas hides its whole subtree, and one that overrides sorting is left out
// of its parent's walk.
bool UISystem::DrawsWithParent(const GameObject* child) {
    if (!child->activeSelf()) return false;
    auto* canvas = child->GetComponent<Canvas>();
    return !canvas || (canvas->enabled() && !canvas->overrideSorting);
}

void UISystem::Draw(RenderQueue& queue) const {
    for (Canvas* c : DrawOrder()) {
        const GameObject* go = c->gameObject();
        const Transform* parent = go->transform().parent();
        // DrawTree() starts at the canvas and never meets the groups above it, so their alpha is
        // fetched here. It begins at the parent because the canvas's own groups are applied in the
        // walk and would otherwise count twice.
        const float alpha = parent ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.0f;
        DrawTree(go, queue, c->sortingOrder, alpha);
    }
    DrawFocus(queue);
}

void UISystem::DrawFocus(RenderQueue& queue) const {
    const Selectable* focus = events_.visibleFocus();
    if (!focus) return;
    const Rect r = Canvas::CanvasToScreen(focus->GetComponent<RectTransform>()->WorldRect());
    const float pad = focusFrameWidth;
    // The line's centre runs one frame width outside the widget: with width 6, a widget spanning
    // 100 to 300 gets lines at 94 and 306, leaving a gap of 3 pixels.
    const float x0 = r.x - pad, y0 = r.y - pad, x1 = r.x + r.width + pad, y1 = r.y + r.height + pad;
    DrawLine frame;
    // The ends reach half a width past the first corner, so that it is closed like the others.
    const float half = focusFrameWidth / 2;
    frame.points = {{x0 - half, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0 - half}};
    frame.widths = {focusFrameWidth};
    frame.colors = {focusFrameColor};
    // Canvases use their sortingOrder as the layer, so this one is higher than any order below
    // 1048576.
    queue.AddLine(Space::Screen, 1 << 20, std::move(frame), "Focus");
}

void UISystem::ConnectRenderer() {
    RenderSystem* rs = RenderSystem::Get();
    // Runs every frame, so a renderer that appears late or is replaced still gets the drawer,
    // while a connected one is left alone.
    if (!rs || rs == connected_) return;
    // The renderer may keep the callback longer than this system lives; the weak pointer then
    // fails to lock and nothing is drawn.
    std::weak_ptr<UISystem*> weak = self_;
    rs->SetOverlayDrawer([weak](RenderQueue& queue) {
        if (auto self = weak.lock()) (*self)->Draw(queue);
    });
    connected_ = rs;
}

void UISystem::OnFrameStart() {
    ConnectRenderer();
    events_.Process(Input::PointerSamples());
    events_.Scroll(Input::scrollPosition(), Input::scrollDelta());
    events_.Navigate();
}

}  // namespace eng
