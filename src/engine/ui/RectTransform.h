#pragma once
// The rectangle of a UI object, laid out from its parent's rectangle (or from the whole reference
// area of 1080 x 1920 when it has none). Units are canvas reference pixels, y up, origin at the
// bottom-left of the reference area. The object's local scale scales the rectangle about its pivot
// (and everything under it), which is what animated pops and pulses rely on.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

/// How a rect transform's own coordinates (origin at its pivot, unscaled) map to canvas pixels.
struct RectFrame {
    Rect local;        ///< the rectangle around the pivot, in its own unscaled units
    Vec2 origin{};     ///< canvas position of the pivot
    Vec2 scale{1, 1};  ///< canvas pixels per own unit
    Vec2 ToCanvas(Vec2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    Vec2 FromCanvas(Vec2 c) const;
    /// The rectangle in canvas pixels.
    Rect CanvasRect() const;
};

/// Where an object stands on a screen taller than the reference area, which stays centred on it:
/// with the reference area (None), moved with the screen's top or bottom edge, clear of a phone's
/// notch and home bar (Top, Bottom), or stretched to the screen's bottom edge, its top edge or both
/// (DownToBottom, UpToTop, Fill).
enum class ScreenEdge { None, Top, Bottom, DownToBottom, UpToTop, Fill };

class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Position of the pivot relative to the anchors' reference point, in the parent's units.
    Vec2 anchoredPosition{};
    /// Size added to the span of the anchors.
    Vec2 sizeDelta{100, 100};
    ScreenEdge screenEdge = ScreenEdge::None;

    RectFrame Frame() const;
    /// The rectangle in canvas reference pixels (after the parents' layout and scales).
    Rect WorldRect() const { return Frame().CanvasRect(); }
    /// Laid-out width and height, before scaling.
    Vec2 RectSize() const;
    Vec2 LocalToCanvas(Vec2 local) const { return Frame().ToCanvas(local); }
    Vec2 CanvasToLocal(Vec2 canvas) const { return Frame().FromCanvas(canvas); }

    /// Fills the parent (anchors 0..1, no offset).
    void Stretch();
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    /// Sets the laid-out width or height, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    RectTransform* parentRect() const;

  private:
    /// The frame from the anchors alone, before the screen's edges.
    RectFrame LaidOut() const;
    /// Size of the parent's rectangle (the reference area when there is none).
    Vec2 ParentSize() const;
};

/// Makes a UI object with a rect transform under `parent` (a root object when null); the usual way
/// scenes build their panels.
GameObject* CreateUIObject(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                           Vec2 anchoredPosition = {}, Vec2 sizeDelta = {});

}  // namespace eng
