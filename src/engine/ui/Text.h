#pragma once
// A label in its rectangle: font size in reference pixels (the line height), alignment, colour,
// wrapping at the rectangle's width, and rich text (see RichText.h). The layout is kept until the
// text, its style or its width change, so a label that only changes colour costs no measuring.
// Text is measured by the render system's fonts; without one (tests) every character is
// kFallbackAdvance font sizes wide (kFallbackBoldAdvance in bold).
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Text : public Graphic {
  public:
    static constexpr float kFallbackAdvance = 0.5f;
    static constexpr float kFallbackBoldAdvance = 0.55f;

    std::string text;
    float fontSize = 48;  ///< reference pixels
    /// Line height in font sizes.
    float lineSpacing = 1;
    TextAlign alignment = TextAlign::Center;
    TextVAlign verticalAlignment = TextVAlign::Middle;
    bool bold = false;
    bool richText = true;
    bool wrap = true;

    Text() { raycastTarget = false; }
    /// The id of the link under a screen point (y down), or "" when none.
    std::string LinkAt(Vec2 screen) const;
    void Draw(RenderQueue& queue, int layer, float alpha) const override;
    /// The laid-out lines, in reference pixels at scale 1.
    const std::vector<TextLine>& Lines() const;
    /// Width of a string in units of `size` (the render system's fonts, or the fallback).
    static float Measure(const std::string& s, float size, bool bold);

  private:
    struct PlacedLine {
        const TextLine* line;
        Vec2 start;  ///< own coordinates of the line's left end, at its vertical middle
    };
    std::vector<PlacedLine> PlaceLines(const Rect& local) const;
    float LineHeight() const { return fontSize * lineSpacing; }

    struct LayoutKey {
        std::string text;
        float fontSize = 0, width = 0;
        bool bold = false, richText = false, wrap = false;
        const void* measurer = nullptr;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable LayoutKey key_;
    mutable std::vector<TextLine> lines_;
    mutable bool laidOut_ = false;
};

}  // namespace eng
