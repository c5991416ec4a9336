#pragma once
// Draws a render queue with an SDL renderer (GPU or software): sprites as textured quads, lines as
// feathered triangle strips, text from the cache of rendered strings, all through SDL_RenderGeometry,
// batched while the texture stays the same. Textures are uploaded once and kept on the Texture,
// with halved copies made on demand for sprites drawn much smaller than their pixels (no renderer
// filters minified textures well, the software one not at all).
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Letterbox.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextCache.h"

namespace eng {

class FontSet;

class SdlPainter {
  public:
    SdlPainter(SDL_Renderer* renderer, const FontSet& fonts);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    /// Fills the current viewport (`width` x `height` pixels) with the background and draws the queue.
    void Draw(const RenderQueue& queue, const CameraView& view, int width, int height);
    /// Clears the whole target to black (the bars) and draws the queue into the letterboxed picture,
    /// which stays the renderer's viewport afterwards.
    void DrawLetterboxed(const RenderQueue& queue, const CameraView& view, const Letterbox& picture);
    const TextCache& textCache() const { return text_; }
    size_t uploadedTextures() const { return uploaded_.size(); }

  private:
    struct Uploaded;
    struct Frame;
    /// The texture at a mipmap level (0: full size, each level half the one before), or null.
    SDL_Texture* TextureFor(Texture& texture, int level);
    SDL_Texture* Create(const Texture& texture, int level);
    void Forget(Uploaded* handle);
    static void Release(void* handle);

    void DrawSprite(const DrawSprite& s, Space space, const Frame& f);
    void DrawLine(const DrawLine& l, Space space, const Frame& f);
    void DrawText(const DrawText& t, Space space, const Frame& f);
    void PushClip(Rect clip);
    void PopClip();
    void Quad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], SDL_Color color);
    void Use(SDL_Texture* texture);
    void Flush();

    SDL_Renderer* renderer_;
    const FontSet& fonts_;
    TextCache text_;
    std::unordered_map<Uploaded*, std::unique_ptr<Uploaded>> uploaded_;
    // Textures already uploaded by another painter that is still alive are drawn from copies made
    // for one frame.
    std::vector<SDL_Texture*> temporaries_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Rect> clips_;
};

}  // namespace eng
