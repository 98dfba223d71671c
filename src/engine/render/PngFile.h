#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PngPicture {
    int width = 0;
    int height = 0;
    // width * height * 4 bytes of RGBA8, rows top to bottom.
    std::vector<std::uint8_t> rgba;
};

// PNG files through libpng: any PNG reads as RGBA8, and what we write is RGBA8 deflated at zlib's level 9.
class PngFile {
public:
    // The size from the file's header alone, without decoding: all a layout needs. nullopt and *error set
    // when the file is not a PNG or cannot be read.
    static std::optional<PngPicture> ReadSize(const std::string& path, std::string* error = nullptr);
    static std::optional<PngPicture> Read(const std::string& path, std::string* error = nullptr);
    static bool Write(const std::string& path, int width, int height, const std::uint8_t* rgba,
                      std::string* error = nullptr);
};

} // namespace engine
