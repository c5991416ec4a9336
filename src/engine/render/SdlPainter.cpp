/*
 * Turns a queue of commands into triangles for an SDL renderer. Draw walks the queue in order, and
 * sprites, lines and text append to one shared batch. One SDL call has one texture and one clip,
 * so the batch is flushed whenever either changes. Textures are uploaded on demand, one SDL
 * texture per halving level, and stay linked to their engine Texture so that either side can be
 * destroyed first.
 */
#include "engine/render/SdlPainter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FontSet.h"

namespace eng {

// Links an engine Texture to its SDL copies. The painter owns this object through uploaded_, while
// the Texture holds a raw pointer to it in backendHandle; owner and source let either side undo
// the link.
struct SdlPainter::Uploaded {
    std::vector<SDL_Texture*> levels;  // made on first use of each level
    std::vector<bool> failed;          // an upload that failed is not retried
    SdlPainter* owner = nullptr;
    Texture* source = nullptr;
};

// The camera mapping of one Draw call. At height 960 and orthographicSize 5, pixelsPerUnit is 96,
// so a world point one unit above the camera lands at y = 480 - 96 = 384.
struct SdlPainter::Frame {
    CameraView view;
    float width, height;
    float pixelsPerUnit;
    Vec2 Map(Space space, Vec2 p) const {
        if (space == Space::Screen) return p;
        return {(p.x - view.position.x) * pixelsPerUnit + width / 2,
                height / 2 - (p.y - view.position.y) * pixelsPerUnit};
    }
    float Scale(Space space) const { return space == Space::Screen ? 1.0f : pixelsPerUnit; }
};

namespace {
SDL_Color ToSdl(Color c, float alphaScale = 1) {
    // Clamped before the conversion, so values outside 0 to 1 cannot wrap around in the byte.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alphaScale)};
}

// Gives at least one line, and text ending in a line break gives an empty last one, so blank lines
// keep their height in the block.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    lines.push_back(text.substr(start));
    return lines;
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const FontSet& fonts)
    : renderer_(renderer), fonts_(fonts), text_(renderer, fonts) {}

SdlPainter::~SdlPainter() {
    for (auto& [handle, up] : uploaded_) {
        // A Texture that outlives the painter must not keep a handle to a freed Uploaded; with
        // both fields null, another painter's TextureFor treats it as not yet uploaded.
        up->source->backendHandle = nullptr;
        up->source->releaseHandle = nullptr;
        for (SDL_Texture* t : up->levels)
            if (t) SDL_DestroyTexture(t);
    }
    for (SDL_Texture* t : temporaries_) SDL_DestroyTexture(t);
}

namespace {
// Level n is halved n times, so the last level has 1/64 of the width and height.
constexpr int kMaxLevel = 6;

/// Halves an image with a box filter on premultiplied colour, so edges do not darken.
std::vector<uint32_t> Halve(const std::vector<uint32_t>& src, int w, int h, int& outW, int& outH) {
    outW = std::max(1, w / 2);
    outH = std::max(1, h / 2);
    std::vector<uint32_t> dst(static_cast<size_t>(outW) * outH);
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x) {
            uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // The clamp repeats the only row or column of a side one pixel long. On a
                    // longer odd side the last one is left out: width 5 gives two columns, read
                    // from 0 to 3.
                    int sx = std::min(2 * x + dx, w - 1), sy = std::min(2 * y + dy, h - 1);
                    uint32_t p = src[static_cast<size_t>(sy) * w + sx], pa = p >> 24;
                    a += pa;
                    r += ((p >> 16) & 0xff) * pa;
                    g += ((p >> 8) & 0xff) * pa;
                    b += (p & 0xff) * pa;
                }
            uint32_t out = 0;
            // Dividing by the alpha sum turns the weighted sums back into straight colour: one
            // opaque red texel among three clear ones gives full red at alpha 255 / 4 = 63. Four
            // clear texels have no colour to recover and would divide by zero.
            if (a > 0) out = (a / 4) << 24 | (r / a) << 16 | (g / a) << 8 | (b / a);
            dst[static_cast<size_t>(y) * outW + x] = out;
        }
    return dst;
}
}  // namespace

// The caller decides who owns the result, which is null after a logged failure. Each call starts
// again from the full-size pixels, so level 3 runs three halvings.
SDL_Texture* SdlPainter::Create(const Texture& texture, int level) {
    std::vector<uint32_t> halved;
    const std::vector<uint32_t>* pixels = &texture.pixels();
    int w = texture.width(), h = texture.height();
    for (int i = 0; i < level; ++i) {
        int nw, nh;
        // Halve returns a new buffer, so it can read from halved through pixels before the
        // assignment replaces it.
        halved = Halve(*pixels, w, h, nw, nh);
        pixels = &halved;
        w = nw;
        h = nh;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    // The last argument is the row pitch in bytes, four per pixel.
    if (!t || SDL_UpdateTexture(t, nullptr, pixels->data(), w * 4) != 0) {
        LogWarning(std::string("texture could not be uploaded: ") + SDL_GetError());
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Returns the SDL texture for a level, or null when its upload failed. The painter keeps
// ownership, so callers must not destroy it.
SDL_Texture* SdlPainter::TextureFor(Texture& texture, int level) {
    level = std::clamp(level, 0, kMaxLevel);
    Uploaded* up = nullptr;
    if (texture.backendHandle && texture.releaseHandle == &SdlPainter::Release) {
        up = static_cast<Uploaded*>(texture.backendHandle);
        if (up->owner != this) {
            // A Texture has room for one handle and another painter holds it, so this one uploads
            // a copy at each call and Draw destroys it at the end of the frame.
            SDL_Texture* copy = Create(texture, level);
            if (copy) temporaries_.push_back(copy);
            return copy;
        }
    } else {
        auto owned = std::make_unique<Uploaded>();
        owned->levels.assign(kMaxLevel + 1, nullptr);
        owned->failed.assign(kMaxLevel + 1, false);
        owned->owner = this;
        owned->source = &texture;
        texture.backendHandle = owned.get();
        texture.releaseHandle = &SdlPainter::Release;
        up = owned.get();
        // Only the ownership moves into the map; the object stays at its address, so up and
        // backendHandle remain valid.
        uploaded_.emplace(up, std::move(owned));
    }
    auto i = static_cast<size_t>(level);
    if (!up->levels[i] && !up->failed[i]) {
        up->levels[i] = Create(texture, level);
        up->failed[i] = up->levels[i] == nullptr;
    }
    return up->levels[i];
}

// Static, so that it can be stored in releaseHandle, and it finds its painter through the handle.
// TextureFor also compares this address to recognise handles made by a painter.
void SdlPainter::Release(void* handle) {
    auto* up = static_cast<Uploaded*>(handle);
    up->owner->Forget(up);
}

void SdlPainter::Forget(Uploaded* handle) {
    for (SDL_Texture* t : handle->levels)
        if (t) SDL_DestroyTexture(t);
    // Comes last, because it deletes the object that handle points to.
    uploaded_.erase(handle);
}

void SdlPainter::DrawLetterboxed(const RenderQueue& queue, const CameraView& view, const Letterbox& picture) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect rect{picture.x, picture.y, picture.width, picture.height};
    // The viewport moves the origin to the picture's corner, so Draw can count from (0, 0), and it
    // cuts off whatever reaches into the bars.
    SDL_RenderSetViewport(renderer_, &rect);
    Draw(queue, view, picture.width, picture.height);
}

void SdlPainter::Draw(const RenderQueue& queue, const CameraView& view, int width, int height) {
    // The scale follows the height alone; a wider picture shows more of the world at the sides.
    // The floor on orthographicSize avoids a division by zero.
    Frame f{view, static_cast<float>(width), static_cast<float>(height),
            static_cast<float>(height) / (2 * std::max(1e-3f, view.orthographicSize))};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Color bg = ToSdl(view.background.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // Fills only the viewport, whereas SDL_RenderClear would paint over the bars as well.
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const DrawCommand& c : queue.commands()) {
        // Nothing shows through an empty clip, so drawing is skipped, but pushes and pops still
        // run to keep the stack matched.
        bool clippedOut = !clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0);
        if (clippedOut && c.kind != DrawCommand::Kind::ClipPush && c.kind != DrawCommand::Kind::ClipPop)
            continue;
        switch (c.kind) {
            case DrawCommand::Kind::Sprite:
                DrawSprite(c.sprite, c.space, f);
                break;
            case DrawCommand::Kind::Line:
                DrawLine(c.line, c.space, f);
                break;
            case DrawCommand::Kind::Text:
                DrawText(c.text, c.space, f);
                break;
            case DrawCommand::Kind::ClipPush:
                PushClip(c.clip);
                break;
            case DrawCommand::Kind::ClipPop:
                PopClip();
                break;
        }
    }
    // The last batch is still pending. It has to be drawn before the clip is lifted and before the
    // temporaries it may use are destroyed. Pushes left without a pop end here and do not reach
    // the next frame.
    Flush();
    if (!clips_.empty()) {
        clips_.clear();
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    for (SDL_Texture* t : temporaries_) SDL_DestroyTexture(t);
    temporaries_.clear();
}

// To be called before adding vertices. A null texture means plain coloured triangles, so
// neighbouring lines and solid sprites share a batch.
void SdlPainter::Use(SDL_Texture* texture) {
    if (texture != batchTexture_) Flush();
    batchTexture_ = texture;
}

// Does no SDL call on an empty batch. The lists keep their capacity for the next one.
void SdlPainter::Flush() {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlPainter::Quad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], SDL_Color color) {
    Use(texture);
    // Read after Use, which may have emptied the list. With 8 vertices already batched the indices
    // become 8, 9, 10 and 8, 10, 11.
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{corners[i].x, corners[i].y}, color, {uvs[i].x, uvs[i].y}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SdlPainter::DrawSprite(const eng::DrawSprite& s, Space space, const Frame& f) {
    float k = f.Scale(space);
    float hw = s.size.x * k / 2, hh = s.size.y * k / 2;
    if (hw <= 0 || hh <= 0 || s.color.a <= 0) return;
    Vec2 c = f.Map(space, s.center);
    // Half the diagonal reaches the corners at any rotation, so this test may keep a sprite that
    // is just out of view but does not drop a visible one.
    float reach = std::sqrt(hw * hw + hh * hh);
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > f.width || c.y - reach > f.height) return;

    SDL_Texture* texture = nullptr;
    if (s.sprite && s.sprite->texture) {
        // Pick the copy whose pixels are closest to the screen's.
        const Texture& tex = *s.sprite->texture;
        // Texels per screen pixel, in the denser direction. A 256-texel image drawn 64 pixels wide
        // and high gives 4, so level 2, whose copy is 64 texels wide. Up to 1.41, about half a
        // level, the full-size copy is used.
        float texels = std::max(tex.width() * std::fabs(s.uv.width) / (2 * hw),
                                tex.height() * std::fabs(s.uv.height) / (2 * hh));
        int level = texels > 1.41f ? static_cast<int>(std::lround(std::log2(texels))) : 0;
        // Once the longer side is down to one texel, further levels would add nothing.
        level = std::min(level, static_cast<int>(std::log2(std::max(tex.width(), tex.height()))));
        texture = TextureFor(*s.sprite->texture, level);
        if (!texture) return;  // failed upload: draw nothing rather than a solid block
    }
    float a = s.rotation * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
    // Corners in a y-up frame (TL, TR, BR, BL), turned counter-clockwise, then put on y-down pixels.
    const Vec2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {c.x + local[i].x * cs - local[i].y * sn, c.y - (local[i].x * sn + local[i].y * cs)};
    // The uv rectangle counts v from the bottom and SDL from the top, hence 1 - v below: y = 0
    // with height 0.25 becomes 0.75 to 1. Flips swap the ends, so the same part of the texture is
    // shown mirrored.
    float u0 = s.uv.x, u1 = s.uv.x + s.uv.width, vb = s.uv.y, vt = s.uv.y + s.uv.height;
    if (s.flipX) std::swap(u0, u1);
    if (s.flipY) std::swap(vb, vt);
    const Vec2 uvs[4] = {{u0, 1 - vt}, {u1, 1 - vt}, {u1, 1 - vb}, {u0, 1 - vb}};
    Quad(texture, corners, uvs, ToSdl(s.color));
}

// Puts four vertices across the line at each point (clear, solid, solid, clear) and joins
// neighbouring points with three quads. Alpha blends to 0 over the outer two, which smooths the
// edges without a texture.
void SdlPainter::DrawLine(const eng::DrawLine& l, Space space, const Frame& f) {
    if (l.points.size() < 2) return;
    float k = f.Scale(space);
    struct P {
        Vec2 pos;
        float width;
        Color color;
    };
    std::vector<P> pts;
    pts.reserve(l.points.size());
    for (size_t i = 0; i < l.points.size(); ++i) {
        // Dividing by k cancels the later multiplication, so a line without widths is one pixel
        // wide in either space.
        float w = l.widths.empty() ? 1 / k : l.widths[std::min(i, l.widths.size() - 1)];
        Color c = l.colors.empty() ? Color::White() : l.colors[std::min(i, l.colors.size() - 1)];
        Vec2 p = f.Map(space, l.points[i]);
        // Points this close would give no usable direction for the segment's normal.
        if (!pts.empty() && Vec2::Distance(pts.back().pos, p) < 0.01f) {
            pts.back() = {p, w * k, c};  // a repeated point: keep the later values
            continue;
        }
        pts.push_back({p, w * k, c});
    }
    if (pts.size() < 2) return;

    std::vector<Vec2> normals(pts.size() - 1);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec2 d = (pts[i + 1].pos - pts[i].pos).Normalized();
        normals[i] = {-d.y, d.x};
    }
    Use(nullptr);
    int base = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        // End points take the normal of their one segment; inner points take the sum of both
        // neighbours, which lies along the bisector of the corner.
        Vec2 m = i == 0 ? normals[0] : i + 1 == pts.size() ? normals[i - 1] : normals[i - 1] + normals[i];
        float miter = 1;
        if (i > 0 && i + 1 < pts.size()) {
            if (m.Length() < 1e-3f) {
                m = normals[i];  // the line turns back on itself
            } else {
                m = m.Normalized();
                // A corner's offset grows by 1 / cos of half the turn to keep the width even: a
                // 90-degree turn has a dot of 0.71 and a miter of 1.41. Turns beyond 120 degrees
                // stay at 2.
                miter =
                    1 / std::max(Vec2::Dot(m, normals[i]), 0.5f);  // sharp corners are cut at twice the width
            }
        }
        // One pixel of feather on each side keeps the edges smooth; lines thinner than a pixel fade.
        float half = pts[i].width / 2, fade = 1;
        // A width of 0.3 is drawn with inner 0 and outer 1 at 0.3 of its alpha.
        if (pts[i].width < 1) {
            fade = std::max(0.0f, pts[i].width);
            half = 0.5f;
        }
        // A width of 4 is solid out to 1.5 pixels from the centre and fades to nothing at 2.5, so
        // half strength falls on the true edge.
        float inner = std::max(half - 0.5f, 0.0f) * miter, outer = (half + 0.5f) * miter;
        SDL_Color solid = ToSdl(pts[i].color, fade), clear = ToSdl(pts[i].color, 0);
        const Vec2 p = pts[i].pos;
        vertices_.push_back({{p.x + m.x * outer, p.y + m.y * outer}, clear, {0, 0}});
        vertices_.push_back({{p.x + m.x * inner, p.y + m.y * inner}, solid, {0, 0}});
        vertices_.push_back({{p.x - m.x * inner, p.y - m.y * inner}, solid, {0, 0}});
        vertices_.push_back({{p.x - m.x * outer, p.y - m.y * outer}, clear, {0, 0}});
    }
    for (int i = 0; i + 1 < static_cast<int>(pts.size()); ++i) {
        // Point i starts at base + 4 * i, and j steps over the three strips between its four
        // vertices.
        int a = base + 4 * i, b = a + 4;
        for (int j = 0; j < 3; ++j)
            for (int v : {a + j, a + j + 1, b + j + 1, a + j, b + j + 1, b + j}) indices_.push_back(v);
    }
}

void SdlPainter::DrawText(const eng::DrawText& t, Space space, const Frame& f) {
    float lineHeight = t.size * f.Scale(space);
    if (t.text.empty() || lineHeight < 2 || t.color.a <= 0) return;
    Vec2 anchor = f.Map(space, t.position);

    std::vector<std::string> lines;
    float wrap = t.maxWidth * f.Scale(space);
    for (std::string& line : SplitLines(t.text)) {
        // A maxWidth of 0 makes wrap 0, which leaves the line whole.
        if (wrap <= 0 || fonts_.Width(line, lineHeight, t.bold) <= wrap) {
            lines.push_back(std::move(line));
            continue;
        }
        std::string current;
        size_t start = 0;
        while (start <= line.size()) {
            size_t space_ = line.find(' ', start);
            std::string word =
                line.substr(start, space_ == std::string::npos ? std::string::npos : space_ - start);
            std::string tried = current.empty() ? word : current + " " + word;
            // Words are added for as long as the line still fits. A word wider than wrap is not
            // split: with current empty it is taken anyway and gets a line of its own.
            if (!current.empty() && fonts_.Width(tried, lineHeight, t.bold) > wrap) {
                lines.push_back(current);
                current = word;
            } else {
                current = tried;
            }
            if (space_ == std::string::npos) break;
            start = space_ + 1;
        }
        lines.push_back(current);
    }

    int pointSize = fonts_.PointSizeFor(lineHeight);
    // The point size is a whole number, so the font's line height may miss the asked one, and
    // scale makes up the difference. Asked for 50 with a font height of 51, scale is 0.98, close
    // enough to count as crisp and be drawn at 1.
    float scale = lineHeight / fonts_.LineHeight(pointSize);
    bool crisp = std::fabs(scale - 1) < 0.025f;  // drawn pixel for pixel, a hair off the asked size
    if (crisp) scale = 1;
    float block = lineHeight * static_cast<float>(lines.size());
    float top = anchor.y - (t.valign == TextVAlign::Top      ? 0
                            : t.valign == TextVAlign::Middle ? block / 2
                                                             : block);
    SDL_Color color = ToSdl(t.color);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The batch may hold a texture the cache is about to drop: draw it first.
        Flush();
        const TextCache::Entry* e = text_.Get(lines[i], pointSize, t.bold);
        // A line without an entry is skipped but keeps its place, as y is worked out from i.
        if (!e) continue;
        float w = e->width * scale, h = e->height * scale;
        float x = anchor.x - (t.align == TextAlign::Left ? 0 : t.align == TextAlign::Center ? w / 2 : w);
        // Lines are lineHeight apart, and each is centred in its slot because a crisp line's h can
        // differ a little from lineHeight.
        float y = top + lineHeight * static_cast<float>(i) + (lineHeight - h) / 2;
        if (crisp) {
            // Unscaled text stays sharp only when its texels fall on whole pixels.
            x = std::round(x);
            y = std::round(y);
        }
        const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Quad(e->texture, corners, uvs, color);
    }
}

void SdlPainter::PushClip(Rect clip) {
    // What is batched so far belongs under the previous clip.
    Flush();
    // Rounds outwards so that partly covered pixels stay in: x = 10.4 with width 5 spans 10 to 16.
    int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
    int x1 = static_cast<int>(std::ceil(clip.x + clip.width)),
        y1 = static_cast<int>(std::ceil(clip.y + clip.height));
    // Each entry is already cut by the one below it, so the top of the stack alone is the clip in
    // force.
    if (!clips_.empty()) {
        const SDL_Rect& o = clips_.back();
        x0 = std::max(x0, o.x);
        y0 = std::max(y0, o.y);
        x1 = std::min(x1, o.x + o.w);
        y1 = std::min(y1, o.y + o.h);
    }
    // Rectangles that do not overlap give a size of 0, which Draw reads as fully clipped.
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

// A pop with no push is ignored. Otherwise the batch is drawn under the clip being removed, then
// the entry below comes back, or no clip at all once the stack is empty.
void SdlPainter::PopClip() {
    if (clips_.empty()) return;
    Flush();
    clips_.pop_back();
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace eng
