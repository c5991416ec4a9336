#pragma once
// What a frame draws. The render system fills it each frame and keeps it until the next one, so
// tests read what the player would see; a backend draws it, the headless backend only keeps it.
//
// Conventions:
// - Commands are drawn in queue order, back to front. The render system adds the world renderers
//   sorted by sortingOrder (ties: the one registered first is drawn first), then the overlay (UI)
//   adds its canvases in the order it wants them drawn. `layer` only records the sorting order.
// - Space::World: positions, sizes and widths in world units, y up, mapped through the main camera.
// - Space::Screen: render-target pixels, origin top-left, y down (the same pixels as
//   Screen::width() x Screen::height() and the pointer). The UI converts its canvas units itself.
// - Rotations are degrees counter-clockwise as seen on screen, in both spaces.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMeasurer.h"

namespace eng {

enum class Space { World, Screen };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct DrawSprite {
    SpriteRef sprite{};  ///< null: a solid rectangle of `color`
    Vec2 center{};       ///< centre of the quad drawn
    Vec2 size{};         ///< full width and height of the quad drawn
    float rotation = 0;  ///< degrees, counter-clockwise on screen, about `center`
    Color color{};       ///< tint and alpha, multiplying the texture
    bool flipX = false, flipY = false;
    /// Part of the texture mapped onto the quad, normalized with (0, 0) at the bottom-left: x, y are
    /// the minimum corner, width and height the extent (an image's fill amount shows part of it).
    Rect uv{0, 0, 1, 1};
};

/// A thick polyline; widths and colours are given per point and blend along each segment.
struct DrawLine {
    std::vector<Vec2> points{};
    std::vector<float> widths{};  ///< one per point (a missing value repeats the last one)
    std::vector<Color> colors{};  ///< one per point (a missing value repeats the last one)
};

struct DrawText {
    /// Plain text of one run (rich text is split into runs before this); '\n' breaks lines.
    std::string text{};
    Vec2 position{};  ///< anchor point, placed by align and valign
    float size = 1;   ///< line height
    Color color{};
    bool bold = false;
    TextAlign align = TextAlign::Center;     ///< anchor at the left edge, centre or right edge
    TextVAlign valign = TextVAlign::Middle;  ///< anchor at the top, middle or bottom of the block of lines
    float maxWidth = 0;                      ///< wrap width, words move to the next line (0: no wrap)
};

struct DrawCommand {
    enum class Kind { Sprite, Line, Text, ClipPush, ClipPop } kind = Kind::Sprite;
    Space space = Space::World;
    int layer = 0;  ///< sorting order (informative; the queue order is the drawing order)
    DrawSprite sprite{};
    DrawLine line{};
    DrawText text{};
    Rect clip;            ///< for ClipPush: screen pixels (y down, x/y the top-left); nested clips intersect
    std::string owner{};  ///< name of the object that drew it (tests and dumps)
};

class RenderQueue {
  public:
    /// Forgets the frame's commands; their storage (names, point lists) is kept for the next frame's,
    /// which spares hundreds of allocations a frame with many balls and trails.
    void Clear() { used_ = 0; }
    void AddSprite(Space space, int layer, const DrawSprite& s, const std::string& owner = {});
    void AddLine(Space space, int layer, DrawLine l, const std::string& owner = {});
    /// A line to fill in place: its lists start empty, with the room they had in earlier frames.
    DrawLine& AddLineInPlace(Space space, int layer, const std::string& owner = {});
    void AddText(Space space, int layer, DrawText t, const std::string& owner = {});
    /// Clips later screen commands to a rectangle in screen pixels until the matching PopClip.
    void PushClip(Rect screenRect, const std::string& owner = {});
    void PopClip();
    std::span<DrawCommand> commands() { return {commands_.data(), used_}; }
    std::span<const DrawCommand> commands() const { return {commands_.data(), used_}; }
    size_t size() const { return used_; }
    /// Texts drawn this frame, in drawing order (tests read what the player would see).
    std::vector<std::string> Texts() const;
    /// Commands drawn by the named object.
    std::vector<const DrawCommand*> ByOwner(const std::string& owner) const;

  private:
    /// The next command, reset to its defaults (keeping the room of its strings and lists).
    DrawCommand& Next(DrawCommand::Kind kind, Space space, int layer, const std::string& owner);

    std::vector<DrawCommand> commands_;  ///< the first used_ are this frame's
    size_t used_ = 0;
};

}  // namespace eng
