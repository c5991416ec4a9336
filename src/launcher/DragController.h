#pragma once
// A screen area that relays the seven pointer events of the event system as callback lists without
// arguments. The launcher listens to two of them (the inner and the outer aiming area) and the cancel
// area is one. The element needs a raycast graphic to be hit.
#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace sv {

class DragController : public eng::Component,
                       public eng::IPointerUpHandler,
                       public eng::IPointerDownHandler,
                       public eng::IPointerExitHandler,
                       public eng::IPointerEnterHandler,
                       public eng::IPointerClickHandler,
                       public eng::IDropHandler,
                       public eng::IDragHandler {
  public:
    /// The pointer entered the element.
    eng::CallbackList<> onPointerEnter = eng::CallbackList<>::WithNoOp();
    /// A press on the element.
    eng::CallbackList<> onPointerDown = eng::CallbackList<>::WithNoOp();
    /// The release of a press that began on the element.
    eng::CallbackList<> onPointerUp = eng::CallbackList<>::WithNoOp();
    /// The pointer left the element.
    eng::CallbackList<> onPointerExit = eng::CallbackList<>::WithNoOp();
    /// A click on the element.
    eng::CallbackList<> onPointer = eng::CallbackList<>::WithNoOp();
    /// A drag movement that began on the element.
    eng::CallbackList<> onDrag = eng::CallbackList<>::WithNoOp();
    /// A drag released over the element.
    eng::CallbackList<> onDrop = eng::CallbackList<>::WithNoOp();

    void OnPointerUp(const eng::PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerDown(const eng::PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerExit(const eng::PointerEventData&) override { onPointerExit.Invoke(); }
    void OnPointerEnter(const eng::PointerEventData&) override { onPointerEnter.Invoke(); }
    void OnPointerClick(const eng::PointerEventData&) override { onPointer.Invoke(); }
    void OnDrop(const eng::PointerEventData&) override { onDrop.Invoke(); }
    void OnDrag(const eng::PointerEventData&) override { onDrag.Invoke(); }
};

}  // namespace sv
