/*
 * Builds the menus' widgets in layers and draws the textures of their icons and switches in code.
 * Place and Fill create the UI objects; Box puts an image on one, Card nests two boxes, and
 * MakeButton and CheckBox add their control to a card's outer box. The Draw functions describe
 * shapes as signed distances, which Cover turns into coverage and Paint writes into pixels; they
 * are handed to the sprite factory as callbacks. Pulse and Glow start endless tweens on finished
 * widgets, and ColorLinks works on text alone. No function keeps state between calls.
 */
#include "scenes/MenuWidgets.h"

#include <algorithm>
#include <cmath>

#include "data/TextLocale.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"
#include "menus/BlockEpisodeHandler.h"
#include "scenes/MenuValues.h"
#include "ui/TextFitWidth.h"

namespace sv {
namespace {

using eng::Color;

// Icons are drawn white into their textures (tinted by the image colour), with anti-aliased edges
// from signed distances in texture pixels.
float Cover(float distance) {
    // Negative distances lie inside a shape. The edge is one pixel wide: -0.5 gives 1, 0 gives 0.5
    // and 0.5 gives 0, so widening a shape by n pixels means subtracting n from its distance.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}
float RoundedRectDistance(eng::Vec2 p, eng::Vec2 centre, eng::Vec2 half, float radius) {
    // q is measured from the centre of the nearest corner's arc, with mirroring folding all four
    // corners into one. For the lock's body (centre 32, 22, half size 20, 16, radius 5) the point
    // 52, 22 gives q = 5, -11, an outside length of 5 and a distance of 0: exactly on the edge.
    const eng::Vec2 q{std::fabs(p.x - centre.x) - half.x + radius,
                      std::fabs(p.y - centre.y) - half.y + radius};
    const eng::Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    // The min term is non-zero only where both parts of q are negative, and keeps the distance
    // falling towards the middle; at the centre of that body it is -11, giving -16.
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float SegmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab = b - a;
    // t is the projection onto the segment, clamped so that points past an end measure to that
    // end, which gives strokes round caps. The lower bound on the divisor avoids dividing by zero
    // when a and b coincide.
    const float t = std::clamp(eng::Vec2::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-6f), 0.0f, 1.0f);
    return eng::Vec2::Distance(p, a + ab * t);
}
// Runs `coverage` once per pixel, at the pixel's centre. Row 0 is the top of the shape, so y is
// flipped: in a 64-pixel texture row 0 samples y = 63.5 and row 63 samples y = 0.5.
template <class Coverage>
void Paint(eng::Texture& t, Coverage coverage) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // Shape coordinates: y up from the bottom-left, like the canvas.
            const eng::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(t.height() - y) - 0.5f};
            const eng::Color c = coverage(p);  // rgb: colour, a: coverage
            // Clamping before the conversion keeps each channel within 0 to 255, so no channel
            // spills into its neighbour when they are packed with alpha in the top byte.
            const auto byte = [](float v) {
                return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            t.pixels()[static_cast<size_t>(y) * t.width() + x] =
                byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        }
}

void DrawLock(eng::Texture& t) {  // 64 x 64
    Paint(t, [](eng::Vec2 p) {
        const float body = Cover(RoundedRectDistance(p, {32, 22}, {20, 16}, 5));
        // The shackle is a ring of radius 12 with a 7-pixel stroke, cut to its upper half at the
        // body's top edge, y = 38.
        const float shackle =
            Cover(std::fabs(eng::Vec2::Distance(p, {32, 38}) - 12) - 3.5f) * (p.y >= 38 ? 1.0f : 0.0f);
        // The legs stand at 32 - 12 and 32 + 12, directly under the ring's ends, and run down into
        // the body so that no gap shows at the joint.
        const float legs = std::max(Cover(SegmentDistance(p, {20, 38}, {20, 30}) - 3.5f),
                                    Cover(SegmentDistance(p, {44, 38}, {44, 30}) - 3.5f));
        const float hole = Cover(eng::Vec2::Distance(p, {32, 24}) - 4);
        return eng::Color{1, 1, 1, std::max(std::max(body - hole, shackle), legs)};
    });
}

void DrawReward(eng::Texture& t) {  // 64 x 64: a present with its ribbon cut out
    Paint(t, [](eng::Vec2 p) {
        const float box = Cover(RoundedRectDistance(p, {32, 24}, {22, 17}, 4));
        const float lid = Cover(RoundedRectDistance(p, {32, 43}, {25, 6}, 3));
        const float ribbonGap = Cover(std::fabs(p.x - 32) - 3) * (p.y < 49 ? 1.0f : 0.0f);
        const float bow = std::max(Cover(eng::Vec2::Distance(p, {25, 53}) - 6),
                                   Cover(eng::Vec2::Distance(p, {39, 53}) - 6));
        const float bowHole = std::max(Cover(eng::Vec2::Distance(p, {25, 53}) - 2.5f),
                                       Cover(eng::Vec2::Distance(p, {39, 53}) - 2.5f));
        // The gap takes away three quarters of the coverage, so the ribbon stays as a faint band
        // at 0.25 rather than a full hole. It stops at the lid's top, y = 49, and leaves the bow
        // untouched.
        return eng::Color{1, 1, 1, std::max(std::max(box, lid) * (1 - ribbonGap * 0.75f), bow - bowHole)};
    });
}

void DrawCheck(eng::Texture& t) {  // 64 x 64
    Paint(t, [](eng::Vec2 p) {
        const float tick = std::max(Cover(SegmentDistance(p, {16, 33}, {28, 20}) - 4.5f),
                                    Cover(SegmentDistance(p, {28, 20}, {49, 45}) - 4.5f));
        return eng::Color{1, 1, 1, tick};
    });
}

// Switches: 200 x 96. The lit track is cyan with a white knob on the right; the off marker is a
// dim track with a grey knob on the left. Both are drawn in their colours (tint them white).
void DrawSwitchOn(eng::Texture& t) {
    Paint(t, [](eng::Vec2 p) {
        // The radius equals the half height, which makes the track a pill from x = 4 to 196. The
        // knob's centre at 152 is that of the right end's arc, leaving an even 8-pixel margin; the
        // off marker mirrors it at 48.
        const float track = Cover(RoundedRectDistance(p, {100, 48}, {96, 44}, 44));
        const float knob = Cover(eng::Vec2::Distance(p, {152, 48}) - 36);
        // Blending by the knob's coverage softens its edge against the track, while the alpha
        // comes from whichever shape covers more.
        const eng::Color c = eng::Color::Lerp(menu::kCyan, eng::Color::White(), knob);
        return eng::Color{c.r, c.g, c.b, std::max(track, knob)};
    });
}
void DrawSwitchOff(eng::Texture& t) {
    Paint(t, [](eng::Vec2 p) {
        const float track = Cover(RoundedRectDistance(p, {100, 48}, {96, 44}, 44));
        const float knob = Cover(eng::Vec2::Distance(p, {48, 48}) - 36);
        const eng::Color c = eng::Color::Lerp(menu::kSwitchOff, menu::kTextDim, knob);
        return eng::Color{c.r, c.g, c.b, std::max(track, knob)};
    });
}

}  // namespace

MenuWidgets::PanelParts MenuWidgets::Panel(const std::string& name, int sortingOrder,
                                           eng::GameObject* parent) {
    eng::GameObject* root = eng::CreateUIObject(name, parent, {0, 0}, {1, 1});
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Only a nested panel has to override sorting for its own order to count against its parent's
    // canvas.
    canvas->overrideSorting = parent != nullptr;
    auto* group = root->AddComponent<eng::CanvasGroup>();
    return {root, canvas, group};
}

eng::GameObject* MenuWidgets::Place(const std::string& name, eng::GameObject* parent, eng::Rect r) {
    eng::GameObject* go = eng::CreateUIObject(name, parent, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
    // Both anchors sit on the parent's bottom-left corner, so the pivot must be the object's own
    // bottom-left corner for r.x and r.y to name where that corner lands.
    go->GetComponent<eng::RectTransform>()->pivot = {0, 0};
    return go;
}

eng::GameObject* MenuWidgets::Fill(const std::string& name, eng::GameObject* parent) {
    return eng::CreateUIObject(name, parent, {0, 0}, {1, 1});
}

eng::Image* MenuWidgets::Box(const std::string& name, eng::GameObject* parent, eng::Rect r, eng::Color color,
                             float radius) {
    auto* image = Place(name, parent, r)->AddComponent<eng::Image>();
    // Sizes are passed in units of 100 reference pixels. A 640 x 170 box becomes 6.4 x 1.7 units,
    // which at 50 texture pixels per unit is a 320 x 85 texture. With radius 0 no sprite is set.
    if (radius > 0)
        image->sprite = eng::SpriteFactory::RoundedRect(r.width / 100, r.height / 100, radius / 100,
                                                        menu::kBoxPixelsPerUnit);
    image->color = color;
    return image;
}

eng::Image* MenuWidgets::Backdrop(eng::GameObject* parent, eng::Color color) {
    eng::GameObject* go = Fill("Backdrop", parent);
    go->GetComponent<eng::RectTransform>()->screenEdge = eng::ScreenEdge::Fill;
    auto* image = go->AddComponent<eng::Image>();
    image->color = color;
    return image;
}

eng::Image* MenuWidgets::SkyBackdrop(eng::GameObject* parent) {
    // White leaves the gradient's own colours unchanged.
    eng::Image* image = Backdrop(parent, Color::White());
    image->sprite = eng::SpriteFactory::VerticalGradient(menu::kPanelSkyBottom, menu::kPanelSkyTop);
    return image;
}

eng::Image* MenuWidgets::Card(const std::string& name, eng::GameObject* parent, eng::Rect r, eng::Color fill,
                              eng::Color rim) {
    eng::Image* border = Box(name, parent, r, rim, menu::kCornerRadius);
    const float b = menu::kBorder;
    // The fill is inset by the rim's width on every side and its corner radius shrinks by as much,
    // 36 to 32, so the rim keeps the same width around the corners.
    eng::Image* inside = Box("Fill", border->gameObject(), {b, b, r.width - 2 * b, r.height - 2 * b}, fill,
                             menu::kCornerRadius - b);
    // The pointer must hit the outer box, because that is where MakeButton and CheckBox put their
    // control.
    inside->raycastTarget = false;
    return inside;
}

eng::Text* MenuWidgets::Label(const std::string& name, eng::GameObject* parent, eng::Rect r,
                              const std::string& text, float size, eng::Color color, eng::TextAlign align,
                              bool localizeKey, bool bold) {
    eng::GameObject* go = Place(name, parent, r);
    auto* label = go->AddComponent<eng::Text>();
    label->fontSize = size;
    label->color = color;
    label->alignment = align;
    label->bold = bold;
    // A localized label gets no text here: `text` is then a key, and TextLocale fills the label
    // in.
    if (localizeKey)
        go->AddComponent<TextLocale>(label, text);
    else
        label->text = text;
    return label;
}

eng::Button* MenuWidgets::MakeButton(const std::string& name, eng::GameObject* parent, eng::Rect r,
                                     eng::Color fill, eng::Color rim, const std::string& captionKey,
                                     float fontSize, eng::Color captionColor) {
    eng::Image* inside = Card(name, parent, r, fill, rim);
    // Card returns the fill, so its parent is the rim box. The control goes there, while the fill
    // is the graphic it tints, leaving the rim's colour alone.
    eng::GameObject* go = inside->gameObject()->transform().parent()->gameObject();
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = inside;
    button->disabledColor = menu::kDisabledTint;
    if (!captionKey.empty()) {
        // Buttons narrower than 192 pixels use an eighth of their width instead of the full 24, so
        // a small button still has room for its caption: 80 wide gives 10 each side.
        const float pad = std::min(menu::kCaptionPadding, r.width / 8);
        eng::Text* caption = Label("Caption", go, {pad, 0, r.width - 2 * pad, r.height}, captionKey, fontSize,
                                   captionColor, eng::TextAlign::Center, true, true);
        // The caption stays on one line, and TextFitWidth makes it fit by size instead. A 60-pixel
        // font may go down to 36, or to the scene's smallest font if that is larger.
        caption->wrap = false;
        auto* fit = caption->gameObject()->AddComponent<TextFitWidth>();
        fit->maxFontSize = fontSize;
        fit->minFontSize = std::max(scene::kMinFont, fontSize * menu::kCaptionMinScale);
    }
    return button;
}

MenuWidgets::SwitchParts MenuWidgets::Switch(const std::string& name, eng::GameObject* parent, eng::Rect r) {
    eng::GameObject* go = Place(name, parent, r);
    auto* track = go->AddComponent<eng::Image>();
    track->sprite = eng::SpriteFactory::Custom("switch-on", 200, 96, 100, DrawSwitchOn);
    auto* toggle = go->AddComponent<eng::Toggle>();
    toggle->targetGraphic = track;
    // The starting state and the hidden marker have to agree. Nothing here links the two
    // afterwards, so whoever receives the parts must show the marker when the toggle goes off.
    toggle->isOn = true;
    auto* marker = Fill("Off", go)->AddComponent<eng::Image>();
    marker->sprite = eng::SpriteFactory::Custom("switch-off", 200, 96, 100, DrawSwitchOff);
    marker->raycastTarget = false;
    marker->SetEnabled(false);
    return {toggle, marker};
}

eng::Toggle* MenuWidgets::CheckBox(const std::string& name, eng::GameObject* parent, eng::Rect r) {
    eng::Image* inside = Card(name, parent, r, menu::kButtonSecondary, menu::kCyan);
    eng::GameObject* go = inside->gameObject()->transform().parent()->gameObject();
    auto* toggle = go->AddComponent<eng::Toggle>();
    toggle->targetGraphic = inside;
    auto* check = Fill("Check", go)->AddComponent<eng::Image>();
    check->sprite = eng::SpriteFactory::Custom("icon-check", 64, 64, 64, DrawCheck);
    check->color = menu::kCyan;
    check->raycastTarget = false;
    // Unlike the switch's marker, the check mark is handed to the toggle, which shows and hides it
    // itself.
    toggle->graphic = check;
    return toggle;
}

eng::SpriteRef MenuWidgets::IconSprite(Icon icon) {
    switch (icon) {
        case Icon::Star:
            return eng::SpriteFactory::Star(1, 0.46f, 96);
        case Icon::Lock:
            return eng::SpriteFactory::Custom("icon-lock", 64, 64, 64, DrawLock);
        case Icon::Reward:
            return eng::SpriteFactory::Custom("icon-reward", 64, 64, 64, DrawReward);
        case Icon::Ring:
            return eng::SpriteFactory::Ring(1, 0.035f, 160);
    }
    // Reached only with a value outside the enumerators, since each of them returns from its own
    // case.
    return nullptr;
}

eng::Image* MenuWidgets::IconImage(const std::string& name, eng::GameObject* parent, eng::Rect r, Icon icon,
                                   eng::Color color) {
    auto* image = Place(name, parent, r)->AddComponent<eng::Image>();
    image->sprite = IconSprite(icon);
    image->color = color;
    // Keeps an icon undistorted when its rectangle has other proportions than the sprite.
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

void MenuWidgets::Pulse(eng::GameObject* target, float scale, float seconds) {
    // Loops without end, back and forth, and ignores the time scale so that markers keep moving
    // while the game's time is stopped. `seconds` covers one direction, so a full swing takes
    // twice that.
    target->world()
        ->tweens()
        .Scale(target, {scale, scale, 1}, seconds)
        .Ease(eng::Ease::InOutSine)
        .Loop(-1, true)
        .IgnoreTimeScale();
}

void MenuWidgets::Glow(eng::Image* image, float low, float seconds) {
    // The callback outlives this call and may run after the image is gone, so it holds a Ref and
    // checks it on each update instead of keeping a raw pointer.
    eng::Ref<eng::Image> target = image;
    // The upper end is read once, here, so the image's colour must be set before the call. Updates
    // replace only the alpha and leave later changes of red, green and blue in place.
    const float high = image->color.a;
    image->gameObject()
        ->world()
        ->tweens()
        .Value(image->gameObject(), high, low, seconds)
        .Ease(eng::Ease::InOutSine)
        .Loop(-1, true)
        .IgnoreTimeScale()
        .OnUpdate([target](float a) {
            if (eng::Image* i = target.get()) i->color = i->color.WithAlpha(a);
        });
}

std::string MenuWidgets::ColorLinks(const std::string& text, eng::Color color) {
    const std::string open = "<color=#" + BlockEpisodeHandler::HexRGB(color) + ">";
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t start = text.find("<link=", at);
        if (start == std::string::npos) break;
        const size_t end = text.find("</link>", start);
        if (end == std::string::npos) break;
        // Copies the text before the link, then the whole link wrapped in the colour tag; 7 is the
        // length of the closing link tag. With a link opening at 4 and its closing tag at 18,
        // characters 0 to 3 are copied, then 21 characters from 4, and the search resumes at 25.
        out += text.substr(at, start - at) + open + text.substr(start, end + 7 - start) + "</color>";
        at = end + 7;
    }
    // Adds what follows the last complete link. A link that is never closed ends the loop and is
    // copied here uncoloured, as is a text without links.
    return out + text.substr(at);
}

}  // namespace sv
