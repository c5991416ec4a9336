/*
 * Writes a tiny PNG into a temporary resource folder, then loads it by its name without extension
 * and checks the pixel, size and caching.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

using namespace eng;

TEST(Sprite, LoadsAPngUnderTheResourcesAndWarnsWhenMissing) {
    auto folder = std::filesystem::temp_directory_path() / "sv_sprite_test";
    std::filesystem::create_directories(folder / "art");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    static_cast<uint32_t*>(s->pixels)[0] = 0x80ff0000u;  // top-left: half-transparent red
    ASSERT_EQ(IMG_SavePNG(s, (folder / "art" / "dot.png").c_str()), 0);
    SDL_FreeSurface(s);
    // The root is shared by the whole process, so it is kept here and put back at the end.
    std::string oldRoot = Resources::Root();
    Resources::SetRoot(folder.string());

    // Two pixels per unit turn the 4 x 2 image into a sprite of 2 x 1 units.
    SpriteRef dot = LoadSprite("art/dot", 2);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->texture->At(0, 0), 0x80ff0000u);
    EXPECT_EQ(dot->size(), (Vec2{2, 1}));
    EXPECT_EQ(LoadSprite("art/dot", 2), dot);

    logcapture::Clear();
    EXPECT_EQ(LoadSprite("art/none"), nullptr);
    EXPECT_TRUE(logcapture::Contains("art/none", LogLevel::Warning));

    Resources::SetRoot(oldRoot);
    std::filesystem::remove_all(folder);
}
