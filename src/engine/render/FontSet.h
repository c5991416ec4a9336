#pragma once
// DejaVu Sans (regular and bold) through SDL_ttf: measures text for layout and renders white
// glyphs for the backends. It needs no renderer and no display. When a font file is missing it says
// which file and which Debian package provides it, measures with DejaVu's average advances and
// renders nothing.
#include <string>

#include "engine/render/TextMeasurer.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace eng {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontSet : public TextMeasurer {
  public:
    explicit FontSet(std::string regularPath = kDefaultFontPath, std::string boldPath = kDefaultBoldFontPath);
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool loaded(bool bold) const { return (bold ? bold_ : regular_).render != nullptr; }
    float Width(const std::string& text, float size, bool bold) const override;

    /// Point size whose line height is closest to `lineHeightPixels`. Large sizes snap to steps of
    /// about 4 % so that a growing or shrinking text reuses a few renderings.
    int PointSizeFor(float lineHeightPixels) const;
    /// Line height in pixels of a point size.
    float LineHeight(int pointSize) const { return static_cast<float>(pointSize) * lineRatio_; }
    /// One line in white with alpha (ARGB8888), or null (nothing to draw or no font). Caller frees it.
    SDL_Surface* Render(const std::string& text, int pointSize, bool bold) const;

  private:
    struct Face {
        TTF_Font* measure = nullptr;  // kept at the measuring size, so its glyph cache stays warm
        TTF_Font* render = nullptr;   // resized for each rendering
        mutable int renderSize = 0;
    };
    void Open(Face& face, const std::string& path);
    static float EstimateWidth(const std::string& text, float size, bool bold);

    Face regular_, bold_;
    float lineRatio_ = 1.164f;  // line height / point size, DejaVu Sans
    bool ttf_ = false;
};

}  // namespace eng
