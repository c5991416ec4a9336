#pragma once
// Rendered strings kept as textures of one SDL renderer, keyed by text, point size and weight,
// least recently used first out. A frame of 200 numbered blocks renders each number once. The cache
// is bounded by its count of strings and by their pixels: a long session keeps drawing new scores
// and growing texts at new sizes, and a few big titles must not hold megabytes.
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class FontSet;

class TextCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  ///< pixels
    };
    TextCache(SDL_Renderer* renderer, const FontSet& fonts, size_t capacity = 512,
              size_t pixelBudget = size_t{1} << 19);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The rendered string, or null when there is nothing to draw (empty text, missing font).
    const Entry* Get(const std::string& text, int pointSize, bool bold);
    size_t size() const { return lru_.size(); }
    size_t capacity() const { return capacity_; }
    /// Pixels of every kept rendering, and the most it keeps (the newest is kept even when bigger).
    size_t pixels() const { return pixels_; }
    size_t pixelBudget() const { return pixelBudget_; }
    /// Renderings made since the cache was created (a hit makes none).
    size_t renders() const { return renders_; }

  private:
    struct Item {
        std::string key;
        Entry entry;
    };
    SDL_Renderer* renderer_;
    const FontSet& fonts_;
    size_t capacity_;
    size_t pixelBudget_;
    size_t pixels_ = 0;
    size_t renders_ = 0;
    std::list<Item> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Item>::iterator> index_;
};

}  // namespace eng
