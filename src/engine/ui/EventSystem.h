#pragma once
// Routes the frame's pointer samples (one pointer: the mouse or the first touch) to the topmost UI
// element that takes them. An element takes events when it is active, has an enabled Graphic with
// raycastTarget, lies on a shown canvas and no CanvasGroup above it has blocksRaycasts off. The
// topmost is found by canvas sortingOrder, then hierarchy (later siblings and children on top).
//
// The pointer is a finger: it hovers only while pressed. Per sample:
//   Down: enter (to the element under it and its parents), then down.
//   Move: exit/enter as the element under it changes; once it is dragThreshold reference pixels from
//         where the press began, begin drag and from then on drag at every move, both to the object
//         that took the drag when the press began (the nearest with a drag handler).
//   Up:   exit/enter for the release point, then up (to the element pressed), click (when released
//         over the element pressed, unless a drag went to another object, like a scroll view under a
//         button), drop (to the element under the pointer, after a drag), end drag, and finally exit
//         from everything hovered.
// A press on nothing starts no drag: moving over elements then gives them enter and exit only.
//
// The keys and the game controller move a focus through the buttons and switches that a press could
// reach now (on top, interactable; one scrolled out of sight is scrolled into it): Tab and Shift+Tab
// in reading order, the arrow keys, the pad's d-pad and its stick to the nearest one that way;
// Enter, Space or the pad's A press the focused one (with no focus shown, they show it on the
// first). The focus shows as a frame from the first such key until the pointer is used again. Whoever takes
// those keys for itself (the field during play) says so every frame with HoldKeys.
#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class ScrollRect;
class Selectable;
class UISystem;

class EventSystem {
  public:
    explicit EventSystem(const UISystem& ui) : ui_(ui) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// Reference pixels the pointer must move from the press before a drag begins (taps that wobble
    /// a little stay taps, and a button in a scroll view still clicks).
    float dragThreshold = 20;

    /// The element under a screen point (y down) that would take pointer events, or null.
    GameObject* RaycastUI(Vec2 screen) const;
    /// Delivers the events of these samples, then follows a held pointer over what moved under it.
    void Process(const std::vector<PointerSample>& samples);
    /// Sends a turn of the mouse wheel to the scroll handler under the pointer.
    void Scroll(Vec2 screen, float lines);
    /// Moves or presses the focus by the keys and the pad of this frame (unless they are held).
    void Navigate();
    /// The keys and the pad are taken this frame: the next Navigate leaves them alone.
    void HoldKeys() { keysHeld_ = true; }
    /// Moves the focus that way (screen pixels, y down) to the nearest widget a press could reach;
    /// with no focus yet it goes to the first in reading order. False when there is none that way.
    bool MoveFocus(Vec2 direction);
    /// The next (or previous) reachable widget in reading order, wrapping round.
    bool FocusNext(bool backwards);
    /// Presses the focused widget when the focus shows; false when nothing took the press.
    bool SubmitFocus();
    /// The focused widget while its frame shows and a press could reach it, else null.
    Selectable* visibleFocus() const;
    /// Forgets the press, the hover and the focus without sending anything (scene changes).
    void Reset();

    bool isPointerDown() const { return down_; }
    /// Counts the presses: the number of the press held now (or of the last one).
    uint64_t pressNumber() const { return pressNumber_; }
    /// The element under the held pointer, or null.
    GameObject* hoveredElement() const { return enter_.get(); }

    /// The event system of the current world, or null.
    static EventSystem* current();

  private:
    void Press();
    void Move();
    void Release();
    void UpdateHover(GameObject* element);
    PointerEventData Data() const;
    /// Whether a press at the widget's centre would reach it.
    bool Reachable(const Selectable* widget) const;
    /// The scroll view a widget lies in when the view is within reach: the widget is reached by
    /// scrolling it into sight. Null otherwise.
    ScrollRect* ScrolledOut(const Selectable* widget) const;
    /// Every reachable widget (scrolled out of sight ones too), in reading order (top to bottom,
    /// then left to right).
    std::vector<Selectable*> Reachables() const;
    void SetFocus(Selectable* widget);

    const UISystem& ui_;
    bool down_ = false, dragging_ = false;
    uint64_t pressNumber_ = 0;
    Vec2 position_{}, delta_{}, pressPosition_{};
    Ref<GameObject> press_, enter_, dragTarget_;
    std::vector<Ref<GameObject>> hovered_;  // entered objects, the element first, then its parents
    Ref<Selectable> focus_;
    bool focusShown_ = false;
    bool keysHeld_ = false;
    bool stickCentred_ = true;  // the pad's stick came back since it last moved the focus
};

}  // namespace eng
