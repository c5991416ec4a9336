/*
 * Collects a frame's drawing as a flat list of commands in the order they were added. Each Add
 * method gets the shared fields from Make, then fills the one payload that matches its kind. Texts
 * and ByOwner search the list afterwards.
 */
#include "engine/render/RenderQueue.h"

namespace eng {
namespace {
// Sets no payload; the caller must fill the member that belongs to kind.
DrawCommand Make(DrawCommand::Kind kind, Space space, int layer, std::string owner) {
    DrawCommand c;
    c.kind = kind;
    c.space = space;
    c.layer = layer;
    c.owner = std::move(owner);
    return c;
}
}  // namespace

void RenderQueue::AddSprite(Space space, int layer, DrawSprite s, std::string owner) {
    DrawCommand c = Make(DrawCommand::Kind::Sprite, space, layer, std::move(owner));
    c.sprite = std::move(s);
    commands_.push_back(std::move(c));
}

void RenderQueue::AddLine(Space space, int layer, DrawLine l, std::string owner) {
    DrawCommand c = Make(DrawCommand::Kind::Line, space, layer, std::move(owner));
    c.line = std::move(l);
    commands_.push_back(std::move(c));
}

void RenderQueue::AddText(Space space, int layer, DrawText t, std::string owner) {
    DrawCommand c = Make(DrawCommand::Kind::Text, space, layer, std::move(owner));
    c.text = std::move(t);
    commands_.push_back(std::move(c));
}

void RenderQueue::PushClip(Rect screenRect, std::string owner) {
    // Clips are entries in the same list, so their place among the drawing commands is kept.
    DrawCommand c = Make(DrawCommand::Kind::ClipPush, Space::Screen, 0, std::move(owner));
    c.clip = screenRect;
    commands_.push_back(std::move(c));
}

void RenderQueue::PopClip() {
    // A pop has no owner, so ByOwner with the pusher's name finds the push but not its pop.
    commands_.push_back(Make(DrawCommand::Kind::ClipPop, Space::Screen, 0, {}));
}

std::vector<std::string> RenderQueue::Texts() const {
    std::vector<std::string> out;
    for (const DrawCommand& c : commands_)
        if (c.kind == DrawCommand::Kind::Text) out.push_back(c.text.text);
    return out;
}

std::vector<const DrawCommand*> RenderQueue::ByOwner(const std::string& owner) const {
    std::vector<const DrawCommand*> out;
    // The pointers lead into commands_, so adding a command can make them invalid when the vector
    // grows.
    for (const DrawCommand& c : commands_)
        if (c.owner == owner) out.push_back(&c);
    return out;
}

}  // namespace eng
