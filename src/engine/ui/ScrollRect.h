#pragma once
// A vertical scroll view: the content moves up and down inside the viewport, dragged by the pointer
// and gliding on after a release (inertia, in real time so a paused game still scrolls). The content
// never leaves the viewport's range. Normalized position: 1 with the content's top at the viewport's
// top, 0 with its bottom at the viewport's bottom.
#include "engine/core/CallbackList.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< null: this object's rectangle
    bool inertia = true;
    /// Part of the glide speed left after one second.
    float decelerationRate = 0.135f;
    /// Content units one line of the mouse wheel moves.
    float scrollSensitivity = 120;
    /// Raised with the normalized position whenever it changes.
    CallbackList<float> onValueChanged;

    /// 1 at the top, 0 at the bottom. Content no taller than the viewport reads 1 when its bottom is
    /// below the viewport's bottom, else 0.
    float verticalNormalizedPosition() const;
    /// Moves the content (clamped to 0..1); nothing when it fits in the viewport.
    void SetVerticalNormalizedPosition(float v);
    /// Glide speed, content units a second (up positive).
    float velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0; }
    /// Moves the content the least that shows a rectangle of it (canvas units) whole in the viewport,
    /// as far as the content reaches (the key focus going to a widget scrolled out of sight).
    void ShowRect(Rect rect);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    /// The mouse wheel: up shows what is above.
    void OnScroll(const PointerEventData& data) override;
    void LateUpdate() override;

  private:
    struct Range {
        float top, bottom;  ///< content anchoredPosition.y at normalized 1 and 0
    };
    RectTransform* ViewRect() const;
    /// False when there is nothing to scroll.
    bool ContentRange(Range& range) const;
    /// Puts the content at `y` (clamped); true when it was clamped.
    bool MoveContentTo(float y);

    float velocity_ = 0;
    bool dragging_ = false;
    float dragStartPointer_ = 0, dragStartY_ = 0, lastY_ = 0;
    float lastNotified_ = -1;
};

}  // namespace eng
