/*
 * Records a frame's drawing as a flat list of commands whose slots are recycled. The Add and clip
 * methods all take a reset slot from Next and fill in the payload their kind uses. used_, not the
 * vector's size, marks the end of the frame.
 */
#include "engine/render/RenderQueue.h"

namespace eng {

DrawCommand& RenderQueue::Next(DrawCommand::Kind kind, Space space, int layer, const std::string& owner) {
    // Growing may move the whole vector, so a reference from an earlier call, AddLineInPlace's
    // included, must not be used after this one.
    if (used_ == commands_.size()) commands_.emplace_back();
    DrawCommand& c = commands_[used_++];
    c.kind = kind;
    c.space = space;
    c.layer = layer;
    c.owner.assign(owner);
    c.sprite = {};
    c.line.points.clear();
    c.line.widths.clear();
    c.line.colors.clear();
    // Carries the string's buffer past the reset of c.text, which would otherwise drop it.
    std::string text = std::move(c.text.text);
    text.clear();
    c.text = {};
    c.text.text = std::move(text);
    c.clip = {};
    return c;
}

void RenderQueue::AddSprite(Space space, int layer, const DrawSprite& s, const std::string& owner) {
    Next(DrawCommand::Kind::Sprite, space, layer, owner).sprite = s;
}

void RenderQueue::AddLine(Space space, int layer, DrawLine l, const std::string& owner) {
    // The moved-in lists replace the slot's own, so the room those had is not reused here.
    Next(DrawCommand::Kind::Line, space, layer, owner).line = std::move(l);
}

DrawLine& RenderQueue::AddLineInPlace(Space space, int layer, const std::string& owner) {
    return Next(DrawCommand::Kind::Line, space, layer, owner).line;
}

void RenderQueue::AddText(Space space, int layer, DrawText t, const std::string& owner) {
    Next(DrawCommand::Kind::Text, space, layer, owner).text = std::move(t);
}

void RenderQueue::PushClip(Rect screenRect, const std::string& owner) {
    Next(DrawCommand::Kind::ClipPush, Space::Screen, 0, owner).clip = screenRect;
}

void RenderQueue::PopClip() {
    Next(DrawCommand::Kind::ClipPop, Space::Screen, 0, {});
}

std::vector<std::string> RenderQueue::Texts() const {
    std::vector<std::string> out;
    for (const DrawCommand& c : commands())
        if (c.kind == DrawCommand::Kind::Text) out.push_back(c.text.text);
    return out;
}

// The pointers lead into commands_: a later add may invalidate them, and after Clear their slots
// are overwritten.
std::vector<const DrawCommand*> RenderQueue::ByOwner(const std::string& owner) const {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : commands())
        if (c.owner == owner) out.push_back(&c);
    return out;
}

}  // namespace eng
