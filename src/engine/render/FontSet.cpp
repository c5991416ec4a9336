/*
 * Measures text for layout and renders it as white surfaces through SDL_ttf. Each face opens its
 * file twice: one handle stays at the measuring size for Width, the other is resized by Render.
 * The constructor takes the ratio of line height to point size from the font, and sizes given as
 * line heights are converted with it. Without a usable font, Width estimates and Render returns
 * null.
 */
#include "engine/render/FontSet.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr int kMeasurePointSize = 64;
constexpr int kExactSizesUpTo = 24;  // below this every point size is its own, for crisp small text
constexpr float kSizeStep = 1.04f;
}  // namespace

FontSet::FontSet(std::string regularPath, std::string boldPath) {
    if (TTF_Init() != 0) {
        LogError(std::string("SDL_ttf could not start: ") + TTF_GetError() + "; text will not be drawn");
        return;
    }
    ttf_ = true;
    Open(regular_, regularPath);
    Open(bold_, boldPath);
    // The regular face's ratio serves bold text too. If that face did not open, the default from
    // the header stays.
    if (regular_.measure)
        lineRatio_ = static_cast<float>(TTF_FontHeight(regular_.measure)) / kMeasurePointSize;
}

void FontSet::Open(Face& face, const std::string& path) {
    face.measure = TTF_OpenFont(path.c_str(), kMeasurePointSize);
    face.render = face.measure ? TTF_OpenFont(path.c_str(), kMeasurePointSize) : nullptr;
    // A face ends up with both handles or neither, so a test of either pointer tells whether it
    // can be used.
    if (!face.render) {
        if (face.measure) TTF_CloseFont(face.measure);
        face.measure = nullptr;
        LogError("font missing: " + path +
                 " (install the Debian package fonts-dejavu-core); text will not be drawn");
        return;
    }
    face.renderSize = kMeasurePointSize;
    TTF_SetFontHinting(face.render, TTF_HINTING_LIGHT);
}

FontSet::~FontSet() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (Face* f : {&regular_, &bold_}) {
        if (f->measure) TTF_CloseFont(f->measure);
        if (f->render) TTF_CloseFont(f->render);
    }
    if (ttf_) TTF_Quit();
}

float FontSet::Width(const std::string& text, float size, bool bold) const {
    if (text.empty() || size <= 0) return 0;
    TTF_Font* font = (bold ? bold_ : regular_).measure;
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return EstimateWidth(text, size, bold);
    // size is a line height, and w was measured where a line is kMeasurePointSize * lineRatio_
    // high. With a ratio of 1.25 that is 80 pixels, so a w of 200 at size 20 becomes 50.
    return static_cast<float>(w) * size / (kMeasurePointSize * lineRatio_);
}

float FontSet::EstimateWidth(const std::string& text, float size, bool bold) {
    // Average advances of DejaVu Sans, in ems, by kind of character.
    float ems = 0;
    for (unsigned char c : text) {
        if ((c & 0xc0) == 0x80) continue;  // continuation byte of a UTF-8 character
        if (c >= '0' && c <= '9')
            ems += 0.636f;
        else if (c == ' ' || c == '.' || c == ',' || c == ':' || c == ';' || c == '\'')
            ems += 0.318f;
        else if (c == 'i' || c == 'l' || c == 'j' || c == 'I')
            ems += 0.28f;
        else if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
            ems += 0.95f;
        else if (c >= 'A' && c <= 'Z')
            ems += 0.70f;
        else
            ems += 0.60f;
    }
    return ems * (bold ? 1.1f : 1.0f) * size / 1.164f;
}

int FontSet::PointSizeFor(float lineHeightPixels) const {
    // The floor of 1 also keeps zero or negative heights from giving an unusable point size.
    float exact = std::max(1.0f, lineHeightPixels / lineRatio_);
    if (exact <= kExactSizesUpTo) return static_cast<int>(std::lround(exact));
    // Counts whole steps of kSizeStep above the exact range. For an exact size of 100 that is 36.4
    // steps, rounded to 36, and 24 * 1.04^36 gives 98 points.
    float steps = std::round(std::log(exact / kExactSizesUpTo) / std::log(kSizeStep));
    return static_cast<int>(std::lround(kExactSizesUpTo * std::pow(kSizeStep, steps)));
}

SDL_Surface* FontSet::Render(const std::string& text, int pointSize, bool bold) const {
    const Face& face = bold ? bold_ : regular_;
    if (!face.render || text.empty() || pointSize <= 0) return nullptr;
    if (face.renderSize != pointSize) {
        if (TTF_SetFontSize(face.render, pointSize) != 0) return nullptr;
        // Recorded only after the resize succeeded, so a failed one is tried again on the next
        // call.
        face.renderSize = pointSize;
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(face.render, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) LogWarning(std::string("text could not be rendered: ") + TTF_GetError());
    return s;
}

}  // namespace eng
