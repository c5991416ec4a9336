#pragma once
// Something drawn in a canvas, in the rectangle of its object's RectTransform.
#include "engine/core/Math.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Component.h"

namespace eng {

class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::White();
    /// Takes pointer events (and blocks them from what is below).
    bool raycastTarget = true;
    /// Multiplied into the colour by the state of a selectable using this graphic (pressed, disabled).
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    /// Adds this frame's drawing in screen pixels; `alpha` is the product of the canvas groups above.
    virtual void Draw(RenderQueue& queue, int layer, float alpha) const = 0;
    /// Whether a point in canvas reference pixels is on it (its rectangle).
    bool Raycast(Vec2 canvasPoint) const;

  protected:
    Color DrawColor(float alpha) const;
};

}  // namespace eng
