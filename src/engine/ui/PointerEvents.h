#pragma once
// What the event system tells UI components about the pointer, and the handler interfaces a
// component implements to hear it. A handler runs on the nearest object, from the element under the
// pointer up through its parents, that has an active and enabled component implementing it.
#include "engine/core/Math.h"

namespace eng {

class GameObject;

struct PointerEventData {
    Vec2 position{};                     ///< screen pixels, y down
    Vec2 delta{};                        ///< screen pixels moved since the last sample
    Vec2 pressPosition{};                ///< screen pixels where the press began
    GameObject* pointerPress = nullptr;  ///< the element where the press began
    GameObject* pointerEnter = nullptr;  ///< the element under the pointer
    GameObject* pointerDrag = nullptr;   ///< the object receiving the drag events
    bool dragging = false;
    float scrollDelta = 0;  ///< mouse wheel lines turned (up positive)
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEventData& data) = 0;
};

}  // namespace eng
