/*
 * Creates a CPU pixel buffer, transparent and at least 1 x 1, and releases its backend handle on
 * destruction.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace eng {

Texture::Texture(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_, 0u) {}

Texture::~Texture() {
    if (backendHandle && releaseHandle) releaseHandle(backendHandle);
}

}  // namespace eng
