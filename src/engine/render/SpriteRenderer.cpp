/*
 * Turns a sprite and its object's transform into one world-space draw command. The base size is
 * multiplied by the scale, the pivot gives the quad's centre, and the sign of the scale becomes a
 * flip, so the queue receives positive sizes.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace eng {

Vec2 SpriteRenderer::baseSize() const {
    // One non-zero component is enough to replace the sprite's size, so {2, 0} has no height and
    // Draw skips it.
    if (size.x != 0 || size.y != 0) return size;
    return sprite ? sprite->size() : Vec2{};
}

void SpriteRenderer::Draw(RenderQueue& queue) const {
    if (!sprite || color.a <= 0) return;
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    Vec2 base = baseSize();
    Vec2 drawn{base.x * scale.x, base.y * scale.y};
    if (drawn.x == 0 || drawn.y == 0) return;
    float rotation = t.rotation();
    // The pivot sits on the transform's position; the quad's centre is offset from it.
    Vec2 fromPivot{(0.5f - sprite->pivot.x) * drawn.x, (0.5f - sprite->pivot.y) * drawn.y};
    Vec2 axisX = Vec2::FromAngle(rotation), axisY = Vec2::FromAngle(rotation + 90);
    DrawSprite s;
    s.sprite = sprite;
    // The offset keeps the sign of the scale, so a mirrored sprite turns over around its pivot:
    // with pivot (0, 0) and width 2 the centre lies 1 to the right, or 1 to the left when scale x
    // is negative.
    s.center = t.position().xy() + axisX * fromPivot.x + axisY * fromPivot.y;
    s.size = {std::fabs(drawn.x), std::fabs(drawn.y)};
    s.rotation = rotation;
    s.color = color;
    // A flip flag and a negative scale cancel each other out.
    s.flipX = flipX != (drawn.x < 0);
    s.flipY = flipY != (drawn.y < 0);
    queue.AddSprite(Space::World, sortingOrder, std::move(s), gameObject()->name());
}

}  // namespace eng
