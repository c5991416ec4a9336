/*
 * Queues one screen-space sprite for the image's rectangle. Draw works in canvas units first,
 * fitting the sprite's proportions and cutting to the fill amount, and converts to screen pixels
 * last. Without a RectTransform, or with a fill of zero, nothing is queued.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
Rect FitAspect(Rect r, const Sprite& sprite) {
    if (!sprite.texture || sprite.texture->height() <= 0 || r.height <= 0) return r;
    const float aspect =
        static_cast<float>(sprite.texture->width()) / static_cast<float>(sprite.texture->height());
    // The rectangle is wider than the sprite, so the height is kept and the width shrinks. A
    // square sprite in 400 x 200 becomes 200 x 200, moved 100 to the right.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}
}  // namespace

void Image::Draw(RenderQueue& queue, int layer, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->WorldRect();
    // Fitting comes before filling, so fillAmount is a share of the visible sprite and not of the
    // empty margins around it.
    if (preserveAspect && sprite) r = FitAspect(r, *sprite);
    Rect uv{0, 0, 1, 1};
    if (type == Type::Filled) {
        const float f = mathf::Clamp01(fillAmount);
        if (f <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            r.width *= f;
            uv.width = f;
        } else {
            r.height *= f;
            uv.height = f;
        }
    }
    const Rect s = Canvas::CanvasToScreen(r);
    DrawSprite d;
    d.sprite = sprite;
    d.center = s.Center();
    d.size = {s.width, s.height};
    d.color = DrawColor(alpha);
    d.uv = uv;
    queue.AddSprite(Space::Screen, layer, std::move(d), name());
}

}  // namespace eng
