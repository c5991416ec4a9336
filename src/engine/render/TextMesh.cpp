/*
 * Queues a text at its object's position, with a line height that follows the object's scale and
 * shrinks where a width limit demands it. Draw takes that height from DrawnSize, which keeps its
 * last measurement in mutable members so that const draws can reuse it.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

float TextMesh::DrawnSize() const {
    const Vec3 scale = transform().lossyScale();
    float size = characterSize * std::fabs(scale.y);
    // Past this return size is above zero, which the division by it below relies on.
    if (maxWidth <= 0 || size <= 0) return size;
    const float limit = maxWidth * std::fabs(scale.x);
    // A change of size alone reuses the stored ratio, taking width as proportional to size.
    if (text != measuredText_ || bold != measuredBold_) {
        const RenderSystem* fonts = RenderSystem::Get();
        const float width = fonts ? fonts->TextWidth(text, size, bold)
                                  : static_cast<float>(text.size()) * size * (bold ? 0.55f : 0.5f);
        measuredText_ = text;
        measuredBold_ = bold;
        widthPerSize_ = width / size;
    }
    const float width = widthPerSize_ * size;
    // Size 0.6 with width 3 and limit 2 gives 0.6 * 2 / 3 = 0.4.
    return width > limit && width > 0 ? size * limit / width : size;
}

void TextMesh::Draw(RenderQueue& queue) const {
    if (text.empty() || color.a <= 0) return;
    const float size = DrawnSize();
    if (size <= 0) return;
    DrawText t;
    t.text = text;
    t.position = transform().position().xy();
    t.size = size;
    t.color = color;
    t.bold = bold;
    t.align = anchor == Anchor::Left    ? TextAlign::Left
              : anchor == Anchor::Right ? TextAlign::Right
                                        : TextAlign::Center;
    t.valign = TextVAlign::Middle;
    queue.AddText(Space::World, sortingOrder, std::move(t), gameObject()->name());
}

}  // namespace eng
