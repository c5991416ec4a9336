/*
 * Loads image files into CPU textures and hands them out as shared sprites. A request is first
 * looked up in a map that lives for the whole run; on a miss the file is located, decoded,
 * converted to the texture's pixel format and copied row by row. Only a finished sprite enters the
 * map.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace eng {

Vec2 Sprite::size() const {
    if (!texture || pixelsPerUnit <= 0) return {};
    // A 200 x 50 pixel texture at 100 pixels per unit measures 2 x 0.5 world units.
    return {texture->width() / pixelsPerUnit, texture->height() / pixelsPerUnit};
}

SpriteRef LoadSprite(const std::string& resourcePath, float pixelsPerUnit) {
    static std::map<std::pair<std::string, float>, SpriteRef> loaded;
    auto key = std::make_pair(resourcePath, pixelsPerUnit);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;

    std::string file = Resources::Locate(resourcePath);
    if (file.empty()) {
        LogWarning("sprite not found: " + resourcePath);
        // Failures are not stored, so the next request searches again and warns again.
        return nullptr;
    }
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        LogWarning("sprite could not be read: " + file + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) {
        LogWarning("sprite could not be converted: " + file + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch because SDL may pad them, while the texture's rows are packed.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, texture->pixels().begin() + static_cast<ptrdiff_t>(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);

    auto sprite = std::make_shared<Sprite>();
    sprite->name = resourcePath;
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    loaded[key] = sprite;
    return sprite;
}

}  // namespace eng
