#pragma once
// A screen-space canvas: draws the UI objects under it and lets them take pointer events. The
// 1080 x 1920 reference area is scaled to fit the screen and centred, so on a screen that is not 9:16
// it fills the height or the width and leaves margins on the other sides; objects that follow the
// screen's edges reach into the margins above and below (RectTransform::screenEdge).
// Canvases are drawn by sortingOrder (ties: the one enabled last on top). A canvas under another
// canvas is part of it (drawn in hierarchy order) unless it sets overrideSorting. A disabled Canvas
// component draws nothing and takes no pointer events, and neither does anything under it.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    /// A nested canvas with its own place among the canvases (its sortingOrder) instead of its parent's.
    bool overrideSorting = false;

    /// Screen pixels per reference pixel.
    static float ScaleFactor();
    /// Screen pixels (y down) to canvas reference pixels (y up), and back.
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);
    /// A rectangle in canvas pixels as a screen rectangle (x, y: its top-left corner, y down).
    static Rect CanvasToScreen(Rect canvas);
    /// Reference pixels between the reference area and the screen's top (or bottom) edge.
    static float MarginHeight();
    /// How far up an object that follows the top edge moves: the margin above, less the part of it
    /// the safe area takes (never below nought). In reference pixels.
    static float TopEdgeShift();
    /// How far down an object that follows the bottom edge moves, likewise.
    static float BottomEdgeShift();

    /// Drawn on its own: a root canvas, or a nested one with overrideSorting.
    bool IsSortingRoot() const;
    /// True when the object is active and every Canvas on it and above it is enabled (and there is one).
    static bool IsShown(const GameObject* object);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
