/*
 * Lays a string out as lines, places them in the rectangle, and either queues them for drawing or
 * finds the link under a point. Draw and LinkAt both use PlaceLines, so what is hit matches what
 * is drawn. PlaceLines takes its lines from Lines, which rebuilds the cached layout only when its
 * key differs. Layout stays in unscaled reference pixels; Draw applies the scales at the end.
 */
#include "engine/ui/Text.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so a two-byte letter
// counts once.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

float Text::Measure(const std::string& s, float size, bool bold) {
    if (const RenderSystem* rs = RenderSystem::Get()) return rs->TextWidth(s, size, bold);
    return static_cast<float>(CodePoints(s)) * size * (bold ? kFallbackBoldAdvance : kFallbackAdvance);
}

const std::vector<TextLine>& Text::Lines() const {
    RectTransform* rt = rectTransform();
    // Width is 0, meaning no wrapping, when wrap is off or there is no rectangle, so resizing such
    // a label costs no new layout. Alignment and line spacing are absent because PlaceLines
    // applies them.
    LayoutKey key{text, fontSize,           wrap && rt ? rt->RectSize().x : 0, bold, richText,
                  wrap, RenderSystem::Get()};
    if (!laidOut_ || !(key == key_)) {
        std::vector<TextRun> runs;
        if (richText) {
            runs = RichText::Parse(text, bold);
        } else {
            runs.push_back({text, std::nullopt, bold, {}});
        }
        const float size = fontSize;
        lines_ = TextLayout::Build(runs, key.width,
                                   [size](const std::string& s, bool b) { return Measure(s, size, b); });
        key_ = std::move(key);
        laidOut_ = true;
    }
    return lines_;
}

std::vector<Text::PlacedLine> Text::PlaceLines(const Rect& local) const {
    const std::vector<TextLine>& lines = Lines();
    const float lh = LineHeight();
    const float total = lh * static_cast<float>(lines.size());
    float top = local.y + local.height;
    // A rectangle from -50 to 50 with two lines of 20 gives top = 20, so the line centres lie at
    // 10 and -10.
    if (verticalAlignment == TextVAlign::Middle) top = local.y + local.height / 2 + total / 2;
    if (verticalAlignment == TextVAlign::Bottom) top = local.y + total;
    // Entries point into the cached lines_, so use them before the layout is rebuilt.
    std::vector<PlacedLine> out;
    out.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        float x = local.x;
        if (alignment == TextAlign::Center) x = local.x + (local.width - lines[i].width) / 2;
        if (alignment == TextAlign::Right) x = local.x + local.width - lines[i].width;
        out.push_back({&lines[i], {x, top - lh * (static_cast<float>(i) + 0.5f)}});
    }
    return out;
}

void Text::Draw(RenderQueue& queue, int layer, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const RectFrame frame = rt->Frame();
    const float size = fontSize * std::fabs(frame.scale.y) * Canvas::ScaleFactor();
    for (const PlacedLine& pl : PlaceLines(frame.local)) {
        for (const PlacedRun& r : pl.line->runs) {
            // Runs of spaces draw nothing; their width is already in the x of the runs after them.
            if (r.run.text.find_first_not_of(' ') == std::string::npos) continue;
            Color c = color;
            // A run's own colour replaces the label's but is multiplied by its alpha, so fading
            // the label fades coloured words too.
            if (r.run.color) c = r.run.color->WithAlpha(r.run.color->a * color.a);
            c = c * tint;
            c.a *= alpha;
            DrawText t;
            t.text = r.run.text;
            t.position = Canvas::CanvasToScreen(frame.ToCanvas({pl.start.x + r.x, pl.start.y}));
            t.size = size;
            t.color = c;
            t.bold = r.run.bold;
            t.align = TextAlign::Left;
            t.valign = TextVAlign::Middle;
            queue.AddText(Space::Screen, layer, std::move(t), name());
        }
    }
}

std::string Text::LinkAt(Vec2 screen) const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    const RectFrame frame = rt->Frame();
    const Vec2 p = frame.FromCanvas(Canvas::ScreenToCanvas(screen));
    const float half = LineHeight() / 2;
    for (const PlacedLine& pl : PlaceLines(frame.local)) {
        if (p.y < pl.start.y - half || p.y > pl.start.y + half) continue;
        for (const PlacedRun& r : pl.line->runs)
            if (!r.run.link.empty() && p.x >= pl.start.x + r.x && p.x <= pl.start.x + r.x + r.width)
                return r.run.link;
    }
    return {};
}

}  // namespace eng
