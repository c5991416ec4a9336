#pragma once
// What a frame draws, in order: the render system fills it from the world's renderers (world
// units) and the canvases (screen pixels); a backend draws it, the headless backend keeps it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

enum class Space { World, Screen };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct DrawSprite {
    SpriteRef sprite;  ///< null: a solid rectangle
    Vec2 center;
    Vec2 size;         ///< full width and height
    float rotation = 0;  ///< degrees, counter-clockwise
    Color color;
    bool flipX = false, flipY = false;
    /// Part of the sprite shown, normalized (fill amount of images): x0, y0 (bottom-left), x1, y1.
    Rect uv{0, 0, 1, 1};
};

struct DrawLine {
    std::vector<Vec2> points;
    std::vector<float> widths;   ///< one per point
    std::vector<Color> colors;   ///< one per point
};

struct DrawText {
    std::string text;     ///< plain text of one run (rich text is split into runs before this)
    Vec2 position;        ///< anchor point
    float size;           ///< line height
    Color color;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    float maxWidth = 0;   ///< wrap width (0: no wrap)
};

struct DrawCommand {
    enum class Kind { Sprite, Line, Text, ClipPush, ClipPop } kind;
    Space space;
    int layer;  ///< sorting order: world renderers, then canvases by their order
    DrawSprite sprite;
    DrawLine line;
    DrawText text;
    Rect clip;  ///< for ClipPush, screen pixels (y down)
    std::string owner;  ///< name of the object that drew it (tests and dumps)
};

class RenderQueue {
public:
    void Clear() { commands_.clear(); }
    void Add(DrawCommand c) { commands_.push_back(std::move(c)); }
    void AddSprite(Space space, int layer, DrawSprite s, std::string owner = {});
    void AddLine(Space space, int layer, DrawLine l, std::string owner = {});
    void AddText(Space space, int layer, DrawText t, std::string owner = {});
    std::vector<DrawCommand>& commands() { return commands_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    /// Texts drawn this frame (tests read what the player would see).
    std::vector<std::string> Texts() const;

private:
    std::vector<DrawCommand> commands_;
};

/// Measures and draws text; the SDL backend uses SDL_ttf with DejaVu Sans.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// Width in the same units as `size` (line height).
    virtual float Width(const std::string& text, float size, bool bold) const = 0;
};

}  // namespace eng
