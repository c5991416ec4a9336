#pragma once
// RGBA pixels kept on the CPU; a render backend uploads them once, on first draw.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Texture {
  public:
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Pixels as 0xAARRGGBB (straight alpha), row 0 at the top. Change them before the first draw:
    /// the backend uploads them once.
    std::vector<uint32_t>& pixels() { return pixels_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    /// Backend handle made on first draw; `releaseHandle` frees it with the texture. The backend
    /// clears both when it shuts down first.
    void* backendHandle = nullptr;
    void (*releaseHandle)(void*) = nullptr;

  private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace eng
