#pragma once
// The building blocks of the menus' panels on the 1080 x 1920 reference canvas: panels with their
// canvas and group, neon cards, labels (localized by key or plain), buttons, switches, icons drawn
// in code, and pulsing markers. Rectangles are reference pixels from the parent's bottom-left
// corner, y up.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace eng

namespace sv {

class MenuWidgets {
  public:
    /// A full-screen panel under `parent` (a root when null) with its canvas and canvas group.
    struct PanelParts {
        eng::GameObject* root;
        eng::Canvas* canvas;
        eng::CanvasGroup* group;
    };
    static PanelParts Panel(const std::string& name, int sortingOrder, eng::GameObject* parent = nullptr);

    /// A UI object placed by its bottom-left corner and size in its parent.
    static eng::GameObject* Place(const std::string& name, eng::GameObject* parent, eng::Rect r);
    /// A UI object filling its parent.
    static eng::GameObject* Fill(const std::string& name, eng::GameObject* parent);
    /// A rounded box; `radius` 0 gives a plain rectangle.
    static eng::Image* Box(const std::string& name, eng::GameObject* parent, eng::Rect r, eng::Color color,
                           float radius);
    /// A dark full-screen layer that takes the pointer, so nothing behind a panel reacts.
    static eng::Image* Backdrop(eng::GameObject* parent, eng::Color color);
    /// An opaque night-sky layer for the full-screen panels.
    static eng::Image* SkyBackdrop(eng::GameObject* parent);
    /// A card with a neon rim: the rim box with the fill box inside; returns the fill.
    static eng::Image* Card(const std::string& name, eng::GameObject* parent, eng::Rect r, eng::Color fill,
                            eng::Color rim);
    /// A label; with `localizeKey` its text is the key's text each time it is shown.
    static eng::Text* Label(const std::string& name, eng::GameObject* parent, eng::Rect r,
                            const std::string& text, float size, eng::Color color,
                            eng::TextAlign align = eng::TextAlign::Center, bool localizeKey = false,
                            bool bold = false);
    /// A button with a neon rim and a localized caption.
    static eng::Button* MakeButton(const std::string& name, eng::GameObject* parent, eng::Rect r,
                                   eng::Color fill, eng::Color rim, const std::string& captionKey,
                                   float fontSize, eng::Color captionColor);
    /// An on/off switch: a lit track with its knob on the right, and its "off" marker (a dim track
    /// with the knob on the left) drawn over it while off.
    struct SwitchParts {
        eng::Toggle* toggle;
        eng::Image* offMarker;
    };
    static SwitchParts Switch(const std::string& name, eng::GameObject* parent, eng::Rect r);
    /// A tick box whose check mark shows while it is on.
    static eng::Toggle* CheckBox(const std::string& name, eng::GameObject* parent, eng::Rect r);

    enum class Icon { Star, Lock, Reward, Ring };
    static eng::SpriteRef IconSprite(Icon icon);
    static eng::Image* IconImage(const std::string& name, eng::GameObject* parent, eng::Rect r, Icon icon,
                                 eng::Color color);
    /// Makes `target` pulse for ever: its scale swings to `scale` and back, `seconds` each way.
    static void Pulse(eng::GameObject* target, float scale, float seconds);
    /// The same for the alpha of a graphic, between its alpha and `low`.
    static void Glow(eng::Image* image, float low, float seconds);
    /// Colours the link tags of a rich text ("<link=...>...</link>") with `color`.
    static std::string ColorLinks(const std::string& text, eng::Color color);
};

}  // namespace sv
