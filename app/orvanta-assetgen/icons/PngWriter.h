#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ov::assetgen {

// 8-bit RGBA PNG with stored (uncompressed) deflate blocks: no compression library needed and every run
// writes the same bytes.
class PngWriter {
public:
    // rgba holds width * height * 4 bytes, rows top to bottom.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Creates the folder; throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba);
};

} // namespace ov::assetgen
