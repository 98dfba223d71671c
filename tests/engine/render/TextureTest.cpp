/*
 * Checks how textures take in pixels from surfaces, files and raw vectors, and how they refuse
 * input that does not fit. No GL context is needed, since nothing here is drawn.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(TextureTest, SurfaceOfAnyFormatBecomesRgbaRowsTopDown) {
    // BGR24 with a padded pitch: row 0 pure red, row 1 pure blue.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_BGR24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    SDL_Rect bottom{0, 1, 3, 1};
    SDL_FillRect(surface, &bottom, SDL_MapRGB(surface->format, 0, 0, 255));
    auto texture = Texture::FromSurface(surface);
    // The texture is read only after the surface is freed, so it must hold its own pixels.
    SDL_FreeSurface(surface);

    ASSERT_EQ(texture->Width(), 3);
    ASSERT_EQ(texture->Height(), 2);
    const auto& p = texture->Pixels();
    ASSERT_EQ(p.size(), 3u * 2u * 4u);
    EXPECT_EQ((std::vector<std::uint8_t>{p[0], p[1], p[2], p[3]}),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    // Row 1 starts at byte 12, after three pixels of four bytes with no padding.
    EXPECT_EQ((std::vector<std::uint8_t>{p[12], p[13], p[14], p[15]}),
              (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_FALSE(texture->IsUploaded()) << "nothing touches GL until the texture is drawn";
}

TEST(TextureTest, MissingFileGivesNullAndSaysWhich) {
    std::string error;
    EXPECT_EQ(Texture::FromFile("/nonexistent/picture.png", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/picture.png"), std::string::npos);
}

TEST(TextureTest, PixelsMustMatchTheSize) {
    // A 2 by 2 picture needs 16 bytes, so 15 is one short.
    EXPECT_THROW(Texture(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
    Texture texture(1, 1, {1, 2, 3, 4});
    // Twice the width needs 8 bytes, so these 4 are refused.
    EXPECT_THROW(texture.Update(2, 1, {1, 2, 3, 4}), std::invalid_argument);
    EXPECT_EQ(texture.Width(), 1) << "a refused update keeps the old picture";
    texture.Update(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_THROW(Texture::FromSurface(nullptr), std::invalid_argument);
}

} // namespace
} // namespace engine
