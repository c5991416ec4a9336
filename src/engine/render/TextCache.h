#pragma once
// Rendered strings kept as textures of one SDL renderer, keyed by text, point size and weight,
// least recently used first out. A frame of 200 numbered blocks renders each number once.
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
    TextCache(SDL_Renderer* renderer, const FontSet& fonts, size_t capacity = 512);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The rendered string, or null when there is nothing to draw (empty text, missing font).
    const Entry* Get(const std::string& text, int pointSize, bool bold);
    size_t size() const { return lru_.size(); }
    size_t capacity() const { return capacity_; }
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
    size_t renders_ = 0;
    std::list<Item> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Item>::iterator> index_;
};

}  // namespace eng
