/*
 * Moves the content by writing its anchoredPosition.y, with dragging, the wheel, gliding and
 * ShowRect all passing through MoveContentTo(), which clamps and notifies. Rectangles are compared
 * in canvas pixels while the position is in the parent's units, so differences are divided by the
 * parent's scale. During a drag LateUpdate() measures the speed, and after the release it spends
 * that speed as the glide.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {
/// Canvas pixels per unit of the content's anchoredPosition.
float ParentScaleY(const RectTransform& rt) {
    RectTransform* p = rt.parentRect();
    float s = p ? p->Frame().scale.y : 1;
    // Callers divide by this, so a parent scaled to 0 counts as 1.
    return s != 0 ? s : 1;
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::ContentRange(Range& range) const {
    RectTransform* c = content.get();
    RectTransform* v = ViewRect();
    if (!c || !v) return false;
    const Rect cr = c->WorldRect(), vr = v->WorldRect();
    const float hidden = cr.height - vr.height;
    if (hidden <= 0) return false;
    const float ps = ParentScaleY(*c);
    const float y = c->anchoredPosition.y;
    // Both ends are offsets from where the content stands now, so its anchors and pivot do not
    // matter. With a viewport at 0..1000 and content at -500..1000, y 0 and scale 1, hidden is
    // 500, top is 0 and bottom is 500: a larger y shows what is lower down.
    range.top = y + (vr.y - hidden - cr.y) / ps;
    range.bottom = y + (vr.y - cr.y) / ps;
    return true;
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content.get();
    RectTransform* v = ViewRect();
    if (!c || !v) return 0;
    const Rect cr = c->WorldRect(), vr = v->WorldRect();
    const float hidden = cr.height - vr.height;
    if (hidden <= 0) return vr.y > cr.y ? 1.0f : 0.0f;
    // Not clamped: content placed directly outside its range reads below 0 or above 1.
    return (vr.y - cr.y) / hidden;
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    Range r;
    if (!ContentRange(r)) return;
    MoveContentTo(mathf::LerpUnclamped(r.bottom, r.top, mathf::Clamp01(v)));
}

bool ScrollRect::MoveContentTo(float y) {
    Range r;
    RectTransform* c = content.get();
    if (!c || !ContentRange(r)) return false;
    const float clamped = mathf::Clamp(y, r.top, r.bottom);
    c->anchoredPosition.y = clamped;
    // Read back after the move, so listeners get the position actually reached. A request that
    // leaves it the same, such as pushing on at an end, raises nothing.
    const float n = verticalNormalizedPosition();
    if (n != lastNotified_) {
        lastNotified_ = n;
        onValueChanged.Invoke(n);
    }
    return clamped != y;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* c = content.get();
    if (!c) return;
    dragging_ = true;
    // Drops any glide still running, so that it does not blend into the speed measured for this
    // drag.
    velocity_ = 0;
    // From the press, not from where the drag was recognised, so the content stays under the finger.
    dragStartPointer_ = Canvas::ScreenToCanvas(data.pressPosition).y;
    dragStartY_ = lastY_ = c->anchoredPosition.y;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    // Measured from the start of the drag rather than added up step by step, so a finger that went
    // past an end must come back the same way before the content moves again.
    const float moved = Canvas::ScreenToCanvas(data.position).y - dragStartPointer_;
    MoveContentTo(dragStartY_ + moved / ParentScaleY(*c));
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // The velocity is kept on purpose: it is the starting speed of the glide.
    dragging_ = false;
}

void ScrollRect::ShowRect(Rect rect) {
    RectTransform* c = content.get();
    RectTransform* v = ViewRect();
    if (!c || !v) return;
    const Rect view = v->WorldRect();
    float up = 0;  // canvas pixels the content moves up
    // y is the lower edge. A rectangle at -80 below a viewport starting at 0 moves the content up
    // by 80. One that sticks out at both ends is aligned by its bottom, since this case is tested
    // first.
    if (rect.y < view.y)
        up = view.y - rect.y;
    else if (rect.y + rect.height > view.y + view.height)
        up = view.y + view.height - (rect.y + rect.height);
    if (up == 0) return;
    velocity_ = 0;
    MoveContentTo(c->anchoredPosition.y + up / ParentScaleY(*c));
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    RectTransform* c = content.get();
    // The next OnDrag() would overwrite a wheel step, as it places the content from the drag's own
    // start.
    if (!c || dragging_) return;
    velocity_ = 0;
    // Content y grows upwards: turning the wheel up brings the content down, showing what is above.
    MoveContentTo(c->anchoredPosition.y - data.scrollDelta * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    const float dt = gameObject()->world()->clock().unscaledDeltaTime;
    // The measured speed below divides by dt.
    if (!c || dt <= 0) return;
    if (dragging_) {
        // Follow the finger's recent speed, smoothed so one jerky frame does not fling the list.
        const float measured = (c->anchoredPosition.y - lastY_) / dt;
        // At dt 0.02 the weight is 0.2, so a jump from rest to 1000 units a second counts as 200.
        // A finger held still brings the speed back towards 0 before the release.
        velocity_ = mathf::Lerp(velocity_, measured, dt * 10);
    } else if (inertia && velocity_ != 0) {
        // The power of dt makes the slowdown independent of the frame rate: at 0.135, a speed of
        // 1000 is 135 after a second. The decay alone would not end the glide, hence the cut-off
        // below 1.
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_) < 1) velocity_ = 0;
        if (MoveContentTo(c->anchoredPosition.y + velocity_ * dt)) velocity_ = 0;
    } else {
        velocity_ = 0;
    }
    lastY_ = c->anchoredPosition.y;
}

}  // namespace eng
