#pragma once
// The user-interface toolkit: screen-space canvases scaled from a 1080 x 1920 reference, rect
// transforms with anchors, canvas groups, images, rich text, buttons, toggles, a vertical scroll
// view, polylines and simple layouts. Positions are reference pixels, y up, origin bottom-left.
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Math.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace eng {

inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    /// The rectangle in canvas reference pixels (after the parents' layout).
    Rect WorldRect() const;
    /// Size of the rectangle.
    Vec2 RectSize() const;
    /// Fills the parent (anchors 0..1, no offset).
    void Stretch();
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    RectTransform* parentRect() const;
};

class Canvas : public Component {
public:
    int sortingOrder = 0;
    /// Scale from reference pixels to screen pixels (fits the reference into the screen).
    static float ScaleFactor();
    /// Screen pixels (y down) to canvas reference pixels (y up), and back.
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);
    void OnEnable() override;
    void OnDisable() override;
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Product of the alphas of this object's groups and its parents'.
    static float EffectiveAlpha(const GameObject* go);
    static bool EffectiveInteractable(const GameObject* go);
    static bool EffectiveBlocksRaycasts(const GameObject* go);
};

/// Something drawn in a canvas.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    virtual void Draw(RenderQueue& queue, int layer) const = 0;
    RectTransform* rectTransform() const;
};

class Image : public Graphic {
public:
    SpriteRef sprite;  ///< null: a solid rectangle
    enum class Type { Simple, Filled } type = Type::Simple;
    enum class FillMethod { Horizontal, Vertical } fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    void Draw(RenderQueue& queue, int layer) const override;
};

/// A label. Rich text: <color=#RRGGBB>...</color>, <b>...</b>, <link="id">...</link>.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 48;  ///< reference pixels
    TextAlign alignment = TextAlign::Center;
    TextVAlign verticalAlignment = TextVAlign::Middle;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    Text() { raycastTarget = false; }
    /// The link id under a screen point, or "" when none.
    std::string LinkAt(Vec2 screen) const;
    void Draw(RenderQueue& queue, int layer) const override;
};

/// A thick line through points in the rectangle's local reference pixels.
class UIPolyline : public Graphic {
public:
    std::vector<Vec2> points;
    float thickness = 8;
    UIPolyline() { raycastTarget = false; }
    void Draw(RenderQueue& queue, int layer) const override;
};

struct PointerEventData {
    Vec2 position{};       ///< screen pixels, y down
    Vec2 delta{};
    Vec2 pressPosition{};
    GameObject* pointerPress = nullptr;  ///< where the press began
    GameObject* pointerEnter = nullptr;  ///< under the pointer
    bool dragging = false;
};

class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(const PointerEventData&) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(const PointerEventData&) = 0; };
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(const PointerEventData&) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(const PointerEventData&) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(const PointerEventData&) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(const PointerEventData&) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(const PointerEventData&) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(const PointerEventData&) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void OnDrop(const PointerEventData&) = 0; };

class Selectable : public Component {
public:
    bool interactable = true;
    /// Interactable and inside interactable groups.
    bool IsInteractable() const;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    CallbackList<> onClick = CallbackList<>();
    Image* targetImage = nullptr;  ///< dimmed while not interactable
    void OnPointerClick(const PointerEventData&) override;
    /// What a click does (the test driver's "press").
    void Press();
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;
    CallbackList<bool> onValueChanged;
    void SetIsOn(bool value, bool notify = true);
    void OnPointerClick(const PointerEventData&) override;
};

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  ///< null: this object's rectangle
    bool inertia = true;
    float decelerationRate = 0.135f;
    /// 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    CallbackList<float> onValueChanged;
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData&) override;
    void OnEndDrag(const PointerEventData&) override;
    void LateUpdate() override;

private:
    float velocity_ = 0;
    bool dragging_ = false;
};

/// Places children top to bottom.
class VerticalLayoutGroup : public Component {
public:
    float spacing = 10;
    float paddingTop = 0;
    bool resizeContentHeight = true;
    void LateUpdate() override;
    void Rebuild();
};

/// Places children in rows of cells, left to right, top to bottom.
class GridLayoutGroup : public Component {
public:
    Vec2 cellSize{200, 200};
    Vec2 spacing{20, 20};
    int columns = 3;
    float paddingTop = 0;
    void LateUpdate() override;
    void Rebuild();
};

/// Routes the frame's pointer samples to the topmost UI element that takes them.
class EventSystem {
public:
    /// The element (object with a raycast target graphic) under a screen point, or null.
    static GameObject* RaycastUI(Vec2 screen);
    /// Called once a frame before the fixed steps.
    static void Process();
    static void Reset();
};

/// Makes a child UI object with a rect transform; the usual way scenes build their panels.
GameObject* CreateUIObject(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                           Vec2 anchoredPosition = {}, Vec2 sizeDelta = {});

}  // namespace eng
