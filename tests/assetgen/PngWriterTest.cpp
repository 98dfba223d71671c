/*
 * Checks the PNG encoder by writing its bytes to a temporary file and decoding them with the
 * engine's own reader, then comparing size and pixels. One test does this for the icons of three
 * banks and also checks repeatability and total compression. The other uses a small picture whose
 * rows differ in character, and ends with a pixel buffer of the wrong length.
 */
#include "icons/PngWriter.h"
#include "icons/EconomyIcons.h"
#include "icons/IconBank.h"
#include "icons/TutorialIcons.h"

#include "engine/render/PngFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ov::assetgen {
namespace {

std::vector<GeneratedIcon> EveryIcon() {
    std::vector<GeneratedIcon> icons;
    // Each bank is taken by value so that its icons can be moved out; through a const reference
    // the move would quietly become a copy.
    for (auto bank : {IconBank::All(), EconomyIcons::All(), TutorialIcons::All()}) {
        for (auto& icon : bank) {
            icons.push_back(std::move(icon));
        }
    }
    return icons;
}

// What a reader of ours makes of the bytes the tool writes.
std::optional<engine::PngPicture> ReadBack(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    // The process id keeps test processes that run side by side from sharing a file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvanta_png_" + std::to_string(::getpid()) + "_" + name);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the reader opens the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::string error;
    auto picture = engine::PngFile::Read(path.string(), &error);
    // A non-fatal check, so the file is still removed after a failed read. The caller must test
    // the result before using it.
    EXPECT_TRUE(picture.has_value()) << name << ": " << error;
    std::filesystem::remove(path);
    return picture;
}

TEST(PngWriterTest, EveryIconReadsBackPixelForPixelAndIsCompressed) {
    std::size_t rawBytes = 0;
    std::size_t writtenBytes = 0;
    for (const GeneratedIcon& icon : EveryIcon()) {
        const std::vector<std::uint8_t> rgba = icon.canvas.ToRgba8();
        const std::vector<std::uint8_t> bytes =
            PngWriter::Encode(icon.canvas.Width(), icon.canvas.Height(), rgba);
        // Only the last part of the icon's path is used, since folders in it would not exist under
        // the temporary directory.
        const auto picture = ReadBack(bytes, std::filesystem::path(icon.file).filename().string());
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, icon.canvas.Width()) << icon.file;
        EXPECT_EQ(picture->height, icon.canvas.Height()) << icon.file;
        EXPECT_TRUE(picture->rgba == rgba) << icon.file << " reads back with other pixels";
        EXPECT_EQ(bytes, PngWriter::Encode(icon.canvas.Width(), icon.canvas.Height(), rgba))
            << icon.file << ": a second run writes other bytes";
        rawBytes += rgba.size();
        writtenBytes += bytes.size();
    }
    // Stored deflate blocks would make the files a little larger than the pixels.
    EXPECT_LT(writtenBytes * 5, rawBytes)
        << writtenBytes << " bytes written for " << rawBytes << " of pixels";
}

TEST(PngWriterTest, EveryFilterPredictsFromTheRightNeighbours) {
    // Rows that each suit another filter best: flat, a ramp to the right, a copy of the row above, noise.
    const int width = 16;
    const int height = 6;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 4; ++c) {
                // Unsigned arithmetic wraps by definition and the seed is fixed, so the noise is
                // the same in each run.
                noise = noise * 1103515245U + 12345U;
                // One entry per row, picked by y below, so the height must not exceed the number
                // of entries.
                const int values[] = {200,
                                      x * 15 + c,
                                      40 + x * 3,
                                      static_cast<int>((noise >> 16) & 0xFFU),
                                      255 - x * 7 - y,
                                      (x * y * 13 + c) & 0xFF};
                // Four bytes per pixel, row by row: x = 2, y = 1, c = 3 lands at (1 * 16 + 2) * 4
                // + 3 = 75.
                rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c] =
                    static_cast<std::uint8_t>(values[y]);
            }
        }
    }
    const auto picture = ReadBack(PngWriter::Encode(width, height, rgba), "rows.png");
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(picture->rgba == rgba);
    // A 2 by 2 picture needs 2 * 2 * 4 = 16 bytes, so 15 is one short.
    EXPECT_THROW(PngWriter::Encode(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
}

} // namespace
} // namespace ov::assetgen
