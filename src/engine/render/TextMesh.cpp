/*
 * Turns a text and its object's transform into one world-space text command, vertically centred on
 * the object's position.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace eng {

void TextMesh::Draw(RenderQueue& queue) const {
    if (text.empty() || color.a <= 0) return;
    float size = characterSize * std::fabs(transform().lossyScale().y);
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
