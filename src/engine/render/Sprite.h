#pragma once
// Textures (RGBA pixels kept on the CPU; the backend uploads them once) and sprites cut from them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture {
public:
    Texture(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    /// Pixels as 0xAARRGGBB, row 0 at the top.
    std::vector<uint32_t>& pixels() { return pixels_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    /// Backend handle (SDL_Texture*) made on first draw; released with the texture.
    void* backendHandle = nullptr;
    void (*releaseHandle)(void*) = nullptr;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    float pixelsPerUnit = 100;  ///< texture pixels per world unit at scale 1
    Vec2 pivot{0.5f, 0.5f};     ///< normalized, (0, 0) bottom-left
    /// Size in world units at scale 1.
    Vec2 size() const;
};
using SpriteRef = std::shared_ptr<const Sprite>;

/// Loads a PNG under the resources folder ("art/ship"); null with a warning when missing.
SpriteRef LoadSprite(const std::string& resourcePath, float pixelsPerUnit = 100);

}  // namespace eng
