#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ov::assetgen {

// 8-bit RGBA PNG, filtered the way that makes it smallest and deflated by zlib at its strongest level:
// the icons ship in the package and the browser's data file, so their size matters; every run still writes
// the same bytes.
class PngWriter {
public:
    // rgba holds width * height * 4 bytes, rows top to bottom.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Creates the folder; throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba);
};

} // namespace ov::assetgen
