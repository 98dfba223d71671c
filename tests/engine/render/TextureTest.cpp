/*
 * Checks how a Texture gets its pixels and when it holds them, from an SDL surface, a byte list or
 * a PNG file. A texture made from a file knows its size at once, decodes on the first need, and
 * gives its pixels up after Bind has uploaded them. EndFrame counts frames for all textures, and
 * one left unbound for long enough loses its GL copy and reads its file again when needed. Only
 * the last test draws on a GL context; the others work in memory and in temporary files.
 */
#include "engine/render/Texture.h"

#include "RenderTestSupport.h"

#include "engine/render/PngFile.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
    // Freed before the checks, so the texture has to have its own pixels by now.
    SDL_FreeSurface(surface);

    ASSERT_EQ(texture->Width(), 3);
    ASSERT_EQ(texture->Height(), 2);
    const auto& p = texture->Pixels();
    ASSERT_EQ(p.size(), 3u * 2u * 4u);
    EXPECT_EQ((std::vector<std::uint8_t>{p[0], p[1], p[2], p[3]}),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    // The second row starts at byte 12, after three pixels of four bytes.
    EXPECT_EQ((std::vector<std::uint8_t>{p[12], p[13], p[14], p[15]}),
              (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_FALSE(texture->IsUploaded()) << "nothing touches GL until the texture is drawn";
}

TEST(TextureTest, PixelsMustMatchTheSize) {
    // A 2 x 2 picture needs 16 bytes, so this is one short. The refused update below gives 4 bytes
    // where 2 x 1 needs 8.
    EXPECT_THROW(Texture(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
    Texture texture(1, 1, {1, 2, 3, 4});
    EXPECT_THROW(texture.Update(2, 1, {1, 2, 3, 4}), std::invalid_argument);
    EXPECT_EQ(texture.Width(), 1) << "a refused update keeps the old picture";
    texture.Update(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_THROW(Texture::FromSurface(nullptr), std::invalid_argument);
}

// A folder of PNG files written by the engine's writer, removed after the test.
class PictureFileTest : public ::testing::Test {
protected:
    PictureFileTest() : _folder(std::filesystem::temp_directory_path() / ("orvanta_texture_" + Unique())) {
        std::filesystem::create_directories(_folder);
    }
    ~PictureFileTest() override { std::filesystem::remove_all(_folder); }

    // Process number and test name together keep runs at the same time out of each other's
    // folders. It works only while a test is running, as gtest has no current test otherwise.
    static std::string Unique() {
        return std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // A 3 x 2 picture whose every byte differs, so a swapped channel or row shows.
    static constexpr std::size_t PATTERN_BYTES = std::size_t{3} * 2 * 4;

    static std::vector<std::uint8_t> Pattern() {
        std::vector<std::uint8_t> rgba(PATTERN_BYTES);
        for (std::size_t i = 0; i < rgba.size(); ++i) {
            // The last index, 23, gives 233, so no value wraps around and all of them differ. The
            // alpha bytes vary as well (33, 73 and so on), which shows up a reader that forces or
            // multiplies by alpha.
            rgba[i] = static_cast<std::uint8_t>(10 * i + 3);
        }
        return rgba;
    }

    std::string Written(const std::string& name) const {
        std::string path = (_folder / name).string();
        std::string error;
        // EXPECT and not ASSERT, since gtest's fatal checks cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(PngFile::Write(path, 3, 2, Pattern().data(), &error)) << error;
        return path;
    }

    std::string WithBytes(const std::string& name, const std::string& bytes) const {
        std::string path = (_folder / name).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anyone reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path _folder;
};

TEST_F(PictureFileTest, AFilesPictureKnowsItsSizeBeforeItsPixels) {
    const auto texture = Texture::FromFile(Written("pattern.png"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_FALSE(texture->HasPixels()) << "nothing is decoded before the picture is needed";
    // Pixels decodes the file on demand and must return exactly the bytes that were written.
    EXPECT_EQ(texture->Pixels(), Pattern());
}

TEST_F(PictureFileTest, WhatIsNoReadablePngIsRefusedOrReadsTransparent) {
    std::string error;
    EXPECT_EQ(Texture::FromFile((_folder / "missing.png").string(), &error), nullptr);
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
    EXPECT_EQ(Texture::FromFile(WithBytes("text.png", "not a picture at all, only words"), &error), nullptr);
    EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;

    // A PNG header whose picture data was cut off: the size is known, the pixels are not.
    std::ifstream whole(Written("whole.png"), std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // A PNG's signature takes 8 bytes and its header chunk 25, so 40 bytes hold the size and just
    // 7 bytes of what follows.
    const auto cut = Texture::FromFile(WithBytes("cut.png", bytes.substr(0, 40)));
    ASSERT_NE(cut, nullptr);
    // A picture that cannot be decoded reads as zeros, fully transparent, in the full length its
    // size calls for.
    EXPECT_EQ(cut->Pixels(), std::vector<std::uint8_t>(PATTERN_BYTES, 0));
}

TEST(PngFileTest, WritingRefusesNoPixelsAndAFolderThatIsMissing) {
    const std::vector<std::uint8_t> pixel{1, 2, 3, 4};
    std::string error;
    // A width of 0 is refused. The next call has a valid size but a folder that does not exist,
    // which Write does not create.
    EXPECT_FALSE(PngFile::Write("/tmp/orvanta_never.png", 0, 1, pixel.data(), &error));
    EXPECT_FALSE(PngFile::Write("/no/such/folder/picture.png", 1, 1, pixel.data(), &error));
    EXPECT_NE(error.find("/no/such/folder/picture.png"), std::string::npos) << error;
}

class DrawnPictureTest : public testing::RenderFixture {};

TEST_F(DrawnPictureTest, AnUploadedPictureLetsItsPixelsGoAndAnUnshownOneItsGlTexture) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvanta_drawn_" + std::to_string(::getpid()) + ".png");
    const std::vector<std::uint8_t> rgba{200, 100, 50, 255};
    ASSERT_TRUE(PngFile::Write(path.string(), 1, 1, rgba.data()));
    const auto shown = Texture::FromFile(path.string());
    const auto drawnOnce = Texture::FromFile(path.string());
    ASSERT_NE(shown, nullptr);
    context.BindTarget();
    // Bound once, before the loop, so it counts as shown in the first frame and in none after
    // that.
    drawnOnce->Bind();
    // The bound is included, so one frame with both textures is followed by
    // UNSHOWN_FRAMES_BEFORE_DROP frames without the second, just enough for it to be dropped.
    for (std::uint64_t frame = 0; frame <= Texture::UNSHOWN_FRAMES_BEFORE_DROP; ++frame) {
        shown->Bind();
        EXPECT_FALSE(shown->HasPixels()) << "the GL texture holds the picture";
        Texture::EndFrame();
    }
    EXPECT_TRUE(shown->IsUploaded());
    EXPECT_FALSE(drawnOnce->IsUploaded()) << "not drawn for many frames";
    // The file has to stay on disk until here, as neither memory nor GL holds this picture any
    // more; it is removed at the end of the test.
    EXPECT_EQ(drawnOnce->Pixels(), rgba) << "read again from its file";
    drawnOnce->Bind();
    EXPECT_TRUE(drawnOnce->IsUploaded());
    std::filesystem::remove(path);
}

} // namespace
} // namespace engine
