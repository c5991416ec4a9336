/*
 * Turns pointer samples into handler calls on UI objects, and keys or pad input into a focus that
 * moves among selectables. Process passes the samples to Press, Move or Release, which raycast,
 * bring the hover chain up to date and send events carrying a snapshot of the shared pointer
 * state. Navigate gathers the candidates afresh for each move of the focus and uses the same
 * raycast to tell what a press could hit. Both sides share focusShown_: a pointer press clears it,
 * and SetFocus sets it. HoldKeys has to come before Navigate in each frame in which the keys are
 * taken.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {
// A disabled handler does not count, so FindHandler goes on past it to the parents.
template <class I>
bool HasHandler(const GameObject* go) {
    for (auto& c : go->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

/// The nearest object from the element up with a handler of kind I.
template <class I>
GameObject* FindHandler(GameObject* element) {
    for (Transform* t = element ? &element->transform() : nullptr; t; t = t->parent())
        if (HasHandler<I>(t->gameObject())) return t->gameObject();
    return nullptr;
}

/// Calls every handler of kind I on the object; components may come and go meanwhile.
template <class I, class Call>
void Send(GameObject* target, Call call) {
    if (!target) return;
    // A handler may add or remove components on the target, which could invalidate a loop over the
    // live list. The loop therefore runs over a copy and tests each entry just before its call; a
    // component added by a handler does not get this event.
    std::vector<Ref<Component>> components;
    for (auto& c : target->components()) components.emplace_back(c.get());
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c || !c->IsAlive() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c)) call(*h);
    }
}

// One of the three drag interfaces is enough, so an object that listens only for the end of a drag
// still takes the drag from the parents above it.
GameObject* FindDragTarget(GameObject* element) {
    for (Transform* t = element ? &element->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (HasHandler<IDragHandler>(go) || HasHandler<IBeginDragHandler>(go) ||
            HasHandler<IEndDragHandler>(go))
            return go;
    }
    return nullptr;
}

// Searches against the drawing order: children before the object itself and later siblings before
// earlier ones, so the first hit is the topmost. A group that lets the pointer through, or a mask
// that does not contain the point, cuts off the whole subtree, the object's own graphics included.
// The point is in canvas reference pixels.
GameObject* RaycastTree(GameObject* go, Vec2 p) {
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts) return nullptr;
    if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled())
        if (auto* rt = go->GetComponent<RectTransform>(); rt && !rt->WorldRect().Contains(p)) return nullptr;
    const auto& children = go->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (UISystem::DrawsWithParent((*it)->gameObject()))
            if (GameObject* hit = RaycastTree((*it)->gameObject(), p)) return hit;
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget && g->Raycast(p)) return go;
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Get();
    return ui ? &ui->events() : nullptr;
}

GameObject* EventSystem::RaycastUI(Vec2 screen) const {
    const Vec2 p = Canvas::ScreenToCanvas(screen);
    const std::vector<Canvas*> order = ui_.DrawOrder();
    // The canvas drawn last lies on top, so the order is walked from its end.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* go = (*it)->gameObject();
        // RaycastTree meets groups only from the canvas object downwards, so the groups above a
        // nested canvas have to be asked here.
        const Transform* parent = go->transform().parent();
        if (parent && !CanvasGroup::EffectiveBlocksRaycasts(parent->gameObject())) continue;
        if (GameObject* hit = RaycastTree(go, p)) return hit;
    }
    return nullptr;
}

PointerEventData EventSystem::Data() const {
    PointerEventData d;
    d.position = position_;
    d.delta = delta_;
    d.pressPosition = pressPosition_;
    d.pointerPress = press_.get();
    d.pointerEnter = enter_.get();
    d.pointerDrag = dragTarget_.get();
    d.dragging = dragging_;
    return d;
}

void EventSystem::Process(const std::vector<PointerSample>& samples) {
    for (const PointerSample& s : samples) {
        // The delta needs the previous position, so it is taken before position_ is overwritten.
        delta_ = s.screen - position_;
        position_ = s.screen;
        switch (s.phase) {
            case PointerPhase::Down:
                focusShown_ = false;   // the pointer is in use: the key focus hides
                // position_ already holds the new sample here, so the old press is released at the
                // new point and can click only if that leads to the same click handler.
                if (down_) Release();  // the release was lost: finish that press first
                Press();
                break;
            case PointerPhase::Move:
                if (down_) Move();
                break;
            case PointerPhase::Up:
                if (down_) Release();
                break;
        }
    }
    // Otherwise the hover update below and a later Scroll would report the last sample's movement
    // again.
    delta_ = {};
    // Things appear, move and vanish under a finger that stays put.
    if (down_) UpdateHover(RaycastUI(position_));
}

void EventSystem::Scroll(Vec2 screen, float lines) {
    if (lines == 0) return;
    PointerEventData d = Data();
    d.position = screen;
    d.scrollDelta = lines;
    Send<IScrollHandler>(FindHandler<IScrollHandler>(RaycastUI(screen)), [&](auto& h) { h.OnScroll(d); });
}

void EventSystem::Press() {
    down_ = true;
    ++pressNumber_;
    dragging_ = false;
    pressPosition_ = position_;
    GameObject* hit = RaycastUI(position_);
    // Enter handlers run while pointerPress is still empty; the down handlers below get the press
    // and the drag target filled in.
    UpdateHover(hit);
    press_ = hit;
    dragTarget_ = FindDragTarget(hit);
    const PointerEventData d = Data();
    Send<IPointerDownHandler>(FindHandler<IPointerDownHandler>(hit), [&](auto& h) { h.OnPointerDown(d); });
}

void EventSystem::Move() {
    UpdateHover(RaycastUI(position_));
    if (!press_.get()) return;
    if (!dragging_) {
        // Measured in reference pixels, so the threshold fits each screen: at scale 2 a threshold
        // of 20 takes 40 screen pixels. It is the straight distance from the press, so a finger
        // circling close to that point starts no drag.
        const float moved =
            Vec2::Distance(Canvas::ScreenToCanvas(position_), Canvas::ScreenToCanvas(pressPosition_));
        if (moved < dragThreshold) return;
        // Set even when there is no drag target. Send then ignores the null target, the click
        // stays possible, and Release still offers a drop.
        dragging_ = true;
        const PointerEventData d = Data();
        Send<IBeginDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnBeginDrag(d); });
    }
    // Taken again because OnBeginDrag may have changed the state. The sample that crosses the
    // threshold gets both calls.
    const PointerEventData d = Data();
    Send<IDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnDrag(d); });
}

void EventSystem::Release() {
    GameObject* under = RaycastUI(position_);
    UpdateHover(under);
    const PointerEventData d = Data();
    GameObject* pressed = press_.get();
    // Looked up from the element pressed, not the one under the pointer, so a widget that got the
    // down also gets its up when the finger has slid off it.
    Send<IPointerUpHandler>(FindHandler<IPointerUpHandler>(pressed), [&](auto& h) { h.OnPointerUp(d); });

    GameObject* clickTarget = FindHandler<IPointerClickHandler>(pressed);
    GameObject* drag = dragTarget_.get();
    // For a button in a scroll view, the click target is the button and the drag target the scroll
    // view, so a drag cancels the click. A button that handles its own drag can still be clicked
    // after one.
    const bool dragTakenElsewhere = dragging_ && drag && drag != clickTarget;
    // The handlers are compared, not the elements: a press on a button's label and a release on
    // its icon both lead up to the same button.
    if (clickTarget && under && clickTarget == FindHandler<IPointerClickHandler>(under) &&
        !dragTakenElsewhere)
        Send<IPointerClickHandler>(clickTarget, [&](auto& h) { h.OnPointerClick(d); });

    if (dragging_) {
        Send<IDropHandler>(FindHandler<IDropHandler>(under), [&](auto& h) { h.OnDrop(d); });
        // dragTarget_ is read again because the handlers called above may have destroyed the
        // object.
        Send<IEndDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnEndDrag(d); });
    }
    // The handlers above still see isPointerDown() as true; the exits sent below carry no press
    // and no drag target.
    down_ = dragging_ = false;
    press_.Reset();
    dragTarget_.Reset();
    UpdateHover(nullptr);  // the finger has left the screen
}

// The hover covers the element and all its parents, and only the difference between the old and
// new chains is sent. Going from child A to child B of the same panel, A gets the exit and B the
// enter, while the panel gets neither.
void EventSystem::UpdateHover(GameObject* element) {
    enter_ = element;
    std::vector<GameObject*> chain;
    for (Transform* t = element ? &element->transform() : nullptr; t; t = t->parent())
        chain.push_back(t->gameObject());
    const bool same = chain.size() == hovered_.size() &&
                      std::equal(chain.begin(), chain.end(), hovered_.begin(),
                                 [](GameObject* a, const Ref<GameObject>& b) { return b == a; });
    if (same) return;

    const PointerEventData d = Data();
    std::vector<Ref<GameObject>> left;
    for (const Ref<GameObject>& h : hovered_)
        if (std::find(chain.begin(), chain.end(), h.get()) == chain.end()) left.push_back(h);
    std::vector<GameObject*> entered;
    for (GameObject* go : chain)
        if (std::find(hovered_.begin(), hovered_.end(), go) == hovered_.end()) entered.push_back(go);
    // Stored before handlers run, so that a call that leads back here compares with the new chain
    // and does not send the same events twice.
    hovered_.assign(chain.begin(), chain.end());
    for (const Ref<GameObject>& go : left)
        Send<IPointerExitHandler>(go.get(), [&](auto& h) { h.OnPointerExit(d); });
    std::vector<Ref<GameObject>> enteredRefs(entered.begin(), entered.end());
    for (const Ref<GameObject>& go : enteredRefs)
        Send<IPointerEnterHandler>(go.get(), [&](auto& h) { h.OnPointerEnter(d); });
}

// Asks the raycast that a real press uses, but at the centre only: a panel over the centre puts
// the widget out of reach even if its edges show. The walk up from the hit lets a child, such as a
// label on top of the button, count as the widget.
bool EventSystem::Reachable(const Selectable* widget) const {
    if (!widget || !widget->IsAlive() || !widget->CanBeClicked()) return false;
    const auto* rt = widget->GetComponent<RectTransform>();
    if (!rt) return false;
    const GameObject* hit = RaycastUI(Canvas::CanvasToScreen(rt->WorldRect().Center()));
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == widget->gameObject()) return true;
    return false;
}

// Does not test whether the widget is really out of sight, so callers ask Reachable first; the
// widget must not be null. Only the nearest active scroll view decides: if that one is covered,
// the answer is null even when an outer one could be reached.
ScrollRect* EventSystem::ScrolledOut(const Selectable* widget) const {
    if (!widget->CanBeClicked()) return nullptr;
    for (const Transform* t = widget->transform().parent(); t; t = t->parent())
        if (auto* scroll = t->gameObject()->GetComponent<ScrollRect>();
            scroll && scroll->isActiveAndEnabled()) {
            // Without a viewport, the scroll view's own rectangle stands in for it.
            const RectTransform* view =
                scroll->viewport ? scroll->viewport.get() : scroll->GetComponent<RectTransform>();
            if (!view) return nullptr;
            // The scroll view itself must be within reach (no panel over it).
            const GameObject* hit = RaycastUI(Canvas::CanvasToScreen(view->WorldRect().Center()));
            for (const Transform* h = hit ? &hit->transform() : nullptr; h; h = h->parent())
                if (h == t) return scroll;
            return nullptr;
        }
    return nullptr;
}

std::vector<Selectable*> EventSystem::Reachables() const {
    std::vector<Selectable*> out;
    World* world = World::Current();
    if (!world) return out;
    for (Selectable* s : world->FindObjectsOfType<Selectable>())
        if (Reachable(s) || ScrolledOut(s)) out.push_back(s);
    // Rows a few pixels apart still read as one row.
    constexpr float kRow = 8;
    auto centre = [](const Selectable* s) { return s->GetComponent<RectTransform>()->WorldRect().Center(); };
    std::stable_sort(out.begin(), out.end(), [&](const Selectable* a, const Selectable* b) {
        const Vec2 pa = centre(a), pb = centre(b);
        if (std::fabs(pa.y - pb.y) > kRow) return pa.y > pb.y;  // canvas y is up: higher reads first
        return pa.x < pb.x;
    });
    return out;
}

void EventSystem::SetFocus(Selectable* widget) {
    focus_ = widget;
    focusShown_ = widget != nullptr;
    if (!widget || Reachable(widget)) return;
    // Until scrolling has brought the widget's centre within reach, visibleFocus still answers
    // null for it.
    if (ScrollRect* scroll = ScrolledOut(widget))
        scroll->ShowRect(widget->GetComponent<RectTransform>()->WorldRect());
}

// Tested at each call, so a focus covered by a panel cannot be pressed. focus_ itself is kept, and
// it shows again once the panel has gone, unless focusShown_ was cleared meanwhile.
Selectable* EventSystem::visibleFocus() const {
    Selectable* s = focus_.get();
    return focusShown_ && Reachable(s) ? s : nullptr;
}

bool EventSystem::MoveFocus(Vec2 direction) {
    const std::vector<Selectable*> all = Reachables();
    if (all.empty()) return false;
    Selectable* from = visibleFocus();
    if (!from) {
        SetFocus(all.front());
        return true;
    }
    const Vec2 at = Canvas::CanvasToScreen(from->GetComponent<RectTransform>()->WorldRect().Center());
    const Vec2 way = direction.Normalized();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : all) {
        if (s == from) continue;
        // Compared in screen pixels because the direction has y down as well.
        const Vec2 d = Canvas::CanvasToScreen(s->GetComponent<RectTransform>()->WorldRect().Center()) - at;
        const float along = d.x * way.x + d.y * way.y;
        // Leaves out widgets behind, level with this one, or no more than a pixel ahead.
        if (along <= 1) continue;
        // Straight ahead beats nearer but off to the side.
        const float across = std::fabs(d.x * way.y - d.y * way.x);
        // Moving right, a widget at offset (100, 0) scores 100 and one at (60, 30) scores 60 + 2 *
        // 30 = 120, so the first wins although it is farther away. On a tie the earlier in reading
        // order stays.
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    if (best) SetFocus(best);
    return best != nullptr;
}

bool EventSystem::FocusNext(bool backwards) {
    const std::vector<Selectable*> all = Reachables();
    if (all.empty()) return false;
    // With no focus showing this looks for null, which the list does not hold, so the move starts
    // at the first widget, or at the last when going backwards.
    const auto it = std::find(all.begin(), all.end(), visibleFocus());
    const size_t n = all.size();
    size_t next = 0;
    if (it != all.end()) {
        const size_t i = static_cast<size_t>(it - all.begin());
        // Adding n keeps the unsigned subtraction from going below zero: with four widgets, going
        // back from 0 gives (0 + 4 - 1) % 4 = 3.
        next = backwards ? (i + n - 1) % n : (i + 1) % n;
    } else if (backwards) {
        next = n - 1;
    }
    SetFocus(all[next]);
    return true;
}

bool EventSystem::SubmitFocus() {
    Selectable* s = visibleFocus();
    return s && s->Submit();
}

void EventSystem::Navigate() {
    // Reading the flag also clears it, so a hold covers one call only. The stick is not looked at
    // during a hold, and stickCentred_ keeps its value.
    if (std::exchange(keysHeld_, false)) {
        focusShown_ = false;  // the field has the keys: no frame over play
        return;
    }
    // The stick moves the focus once per push; it must come back towards the centre first.
    const Vec2 stick = Input::padStick();
    Vec2 stickWay{};
    // Lengths from 0.3 to 0.6 change nothing, so a stick wavering around 0.6 moves the focus once
    // and not again and again.
    if (stick.Length() < 0.3f)
        stickCentred_ = true;
    else if (stickCentred_ && stick.Length() > 0.6f) {
        stickCentred_ = false;
        // The longer axis wins, and equal ones count as vertical. The y sign is turned because
        // moves have y down: a stick at (0.2, 0.9) gives {0, -1}.
        stickWay = std::fabs(stick.x) > std::fabs(stick.y) ? Vec2{stick.x > 0 ? 1.0f : -1.0f, 0}
                                                           : Vec2{0, stick.y > 0 ? -1.0f : 1.0f};
    }
    const struct {
        bool pressed;
        Vec2 way;
    } moves[] = {
        {Input::GetKeyDown(KeyCode::Up) || Input::GetPadButtonDown(PadButton::DPadUp), {0, -1}},
        {Input::GetKeyDown(KeyCode::Down) || Input::GetPadButtonDown(PadButton::DPadDown), {0, 1}},
        {Input::GetKeyDown(KeyCode::Left) || Input::GetPadButtonDown(PadButton::DPadLeft), {-1, 0}},
        {Input::GetKeyDown(KeyCode::Right) || Input::GetPadButtonDown(PadButton::DPadRight), {1, 0}},
        {stickWay != Vec2{}, stickWay},
    };
    for (const auto& m : moves)
        if (m.pressed) MoveFocus(m.way);
    if (Input::GetKeyDown(KeyCode::Tab)) FocusNext(Input::GetKey(KeyCode::Shift));
    // With no focus shown the press shows it on the first widget, so that nothing unseen is pressed.
    // A press taken here is not seen by the game as well (Enter also fires on the field).
    auto press = [this] { return visibleFocus() ? SubmitFocus() : FocusNext(false); };
    // A key is used up only when the press was taken; otherwise it stays for others to read.
    // Showing the focus on the first widget counts as taken too.
    for (KeyCode k : {KeyCode::Return, KeyCode::Space})
        if (Input::GetKeyDown(k) && press()) Input::UseKeyDown(k);
    if (Input::GetPadButtonDown(PadButton::A) && press()) Input::UsePadButtonDown(PadButton::A);
}

// stickCentred_ is left alone, so a stick still pushed from before does not move the focus anew,
// and pressNumber_ goes on counting.
void EventSystem::Reset() {
    focus_.Reset();
    focusShown_ = false;
    keysHeld_ = false;
    down_ = dragging_ = false;
    press_.Reset();
    enter_.Reset();
    dragTarget_.Reset();
    hovered_.clear();
}

}  // namespace eng
