/*
 * Works out where a UI object lies by walking up its parents. Frame() adjusts what LaidOut()
 * returns for the screen edges, and LaidOut() in turn asks the parent's Frame(), so an ancestor's
 * scale and edge shift carry down to everything below it. No result is kept: a changed field
 * counts from the next query, and a query costs more the deeper the object sits.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

RectFrame ReferenceFrame() {
    return {{0, 0, kReferenceWidth, kReferenceHeight}, {0, 0}, {1, 1}};
}
}  // namespace

// Undoes ToCanvas. An axis scaled to 0 has no inverse, so it gives 0 instead of dividing by zero.
Vec2 RectFrame::FromCanvas(Vec2 c) const {
    return {scale.x != 0 ? (c.x - origin.x) / scale.x : 0, scale.y != 0 ? (c.y - origin.y) / scale.y : 0};
}

// Takes two opposite corners because a negative scale swaps them: local x -50..50 with scale -1
// and origin 200 maps to 250 and 150, giving x 150 and width 100.
Rect RectFrame::CanvasRect() const {
    Vec2 a = ToCanvas({local.x, local.y});
    Vec2 b = ToCanvas({local.x + local.width, local.y + local.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

RectFrame RectTransform::Frame() const {
    RectFrame f = LaidOut();
    // Only the origin moves, so the size stays and the children follow through their parent's
    // frame.
    if (screenEdge == ScreenEdge::Top) f.origin.y += Canvas::TopEdgeShift();
    if (screenEdge == ScreenEdge::Bottom) f.origin.y -= Canvas::BottomEdgeShift();
    const bool down = screenEdge == ScreenEdge::DownToBottom || screenEdge == ScreenEdge::Fill;
    const bool up = screenEdge == ScreenEdge::UpToTop || screenEdge == ScreenEdge::Fill;
    if ((down || up) && f.scale.y > 0) {
        // The edges in canvas pixels, moved to the screen's, and back into the object's own units.
        const float margin = Canvas::MarginHeight();
        // The pivot stays put and only the local rectangle grows. With Fill, margin 240, origin.y
        // 960 and scale 1, the edges are -240 and 2160, so local.y is -1200 and the height 2400.
        const float bottom = down ? -margin : f.origin.y + f.scale.y * f.local.y;
        const float top =
            up ? kReferenceHeight + margin : f.origin.y + f.scale.y * (f.local.y + f.local.height);
        f.local.y = (bottom - f.origin.y) / f.scale.y;
        f.local.height = (top - bottom) / f.scale.y;
    }
    return f;
}

RectFrame RectTransform::LaidOut() const {
    RectTransform* parent = parentRect();
    if (!parent && gameObject()->GetComponent<Canvas>()) {
        // A root canvas always covers the whole reference area, whatever its own settings.
        const Vec2 size{kReferenceWidth, kReferenceHeight};
        // Placing the origin at the pivot's own share of the area cancels the pivot: at 0.5 the
        // origin is (540, 960) and local starts at (-540, -960), which is canvas (0, 0).
        const Vec2 at = Mul(pivot, size);
        return {{-at.x, -at.y, size.x, size.y}, at, {1, 1}};
    }
    const RectFrame p = parent ? parent->Frame() : ReferenceFrame();
    const Vec2 pmin{p.local.x, p.local.y}, psize{p.local.width, p.local.height};
    // Anchors are fractions of the parent's rectangle, whose corner is relative to the parent's
    // pivot. A centred parent 400 wide starts at -200, so anchors 0.25 and 0.75 fall at -100 and
    // 100; a sizeDelta.x of -20 then leaves a width of 180.
    const Vec2 amin = pmin + Mul(anchorMin, psize);
    const Vec2 amax = pmin + Mul(anchorMax, psize);
    const Vec2 size = (amax - amin) + sizeDelta;
    const Vec2 pivotInParent = amin + Mul(amax - amin, pivot) + anchoredPosition;
    const Vec3 s = transform().localScale();
    RectFrame f;
    f.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    f.origin = p.ToCanvas(pivotInParent);
    // Scales multiply down the tree. The object's own scale is not used for its origin, so scaling
    // never moves the pivot.
    f.scale = {p.scale.x * s.x, p.scale.y * s.y};
    return f;
}

Vec2 RectTransform::RectSize() const {
    const Rect r = Frame().local;
    return {r.width, r.height};
}

Vec2 RectTransform::ParentSize() const {
    if (RectTransform* parent = parentRect()) return parent->RectSize();
    return {kReferenceWidth, kReferenceHeight};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

// Solves the size formula of LaidOut() for sizeDelta: in a parent 1000 wide with anchors 0 and 1,
// a width of 300 needs -700. With anchors apart, a later change of the parent's size changes this
// size too.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vec2 parent = ParentSize();
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parent.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parent.y * (anchorMax.y - anchorMin.y);
}

GameObject* CreateUIObject(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                           Vec2 anchoredPosition, Vec2 sizeDelta) {
    // Without a parent there has to be a current world to create the object in.
    World* world = parent ? parent->world() : World::Current();
    GameObject* go = world->CreateGameObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->anchoredPosition = anchoredPosition;
    rt->sizeDelta = sizeDelta;
    return go;
}

}  // namespace eng
