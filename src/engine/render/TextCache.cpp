/*
 * Keeps rendered strings in a list ordered by last use, with a hash index from key to list node.
 * Get moves a hit to the front; a miss renders the text, inserts it at the front and then drops
 * entries from the back until both limits hold or one entry is left. The cache owns the textures,
 * so it must be destroyed before their SDL renderer.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/FontSet.h"

namespace eng {
namespace {

size_t Pixels(const TextCache::Entry& e) {
    // A failed entry counts as 0 pixels both when added and when dropped, which keeps the running
    // total exact.
    return e.texture ? static_cast<size_t>(e.width) * static_cast<size_t>(e.height) : 0;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const FontSet& fonts, size_t capacity, size_t pixelBudget)
    : renderer_(renderer),
      fonts_(fonts),
      capacity_(std::max<size_t>(1, capacity)),
      pixelBudget_(pixelBudget) {}

TextCache::~TextCache() {
    for (Item& item : lru_)
        if (item.entry.texture) SDL_DestroyTexture(item.entry.texture);
}

const TextCache::Entry* TextCache::Get(const std::string& text, int pointSize, bool bold) {
    if (text.empty() || !fonts_.loaded(bold)) return nullptr;
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pointSize);
    key += bold ? 'b' : 'r';
    if (auto it = index_.find(key); it != index_.end()) {
        // splice moves the node without copying it, so the iterators in the index stay valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->entry.texture ? &it->second->entry : nullptr;
    }

    // A failed rendering is remembered too, so a bad string is not retried every frame.
    Entry entry;
    if (SDL_Surface* surface = fonts_.Render(text, pointSize, bold)) {
        ++renders_;
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        } else {
            LogWarning(std::string("text texture could not be made: ") + SDL_GetError());
        }
    }
    lru_.push_front({key, entry});
    index_[key] = lru_.begin();
    pixels_ += Pixels(entry);
    // The newest entry survives even over budget: under the default 524288 pixels, a 1000 x 600
    // title pushes out the rest and stays alone. A returned pointer lasts only until a later Get
    // drops its entry.
    while (lru_.size() > 1 && (lru_.size() > capacity_ || pixels_ > pixelBudget_)) {
        Item& old = lru_.back();
        if (old.entry.texture) SDL_DestroyTexture(old.entry.texture);
        pixels_ -= Pixels(old.entry);
        // The key lives in the node, so the index entry must go before pop_back.
        index_.erase(old.key);
        lru_.pop_back();
    }
    return lru_.front().entry.texture ? &lru_.front().entry : nullptr;
}

}  // namespace eng
