#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ov::assetgen {

// The browser page's icons, all the game's icon at the sizes browsers ask for: the tab's favicon (a PNG, and
// favicon.ico for browsers that ask for that name without reading the page), the home-screen icon of iOS and
// the web app manifest's two.
class WebIcons {
public:
    struct Size {
        const char* file;
        int pixels;
    };
    static constexpr Size SIZES[] = {
        {"icon-32.png", 32},
        {"apple-touch-icon.png", 180},
        {"icon-192.png", 192},
        {"icon-512.png", 512},
    };
    static constexpr int FAVICON_SIZE = 32;

    // Writes every icon into the folder (created); throws std::runtime_error when a file cannot be written.
    static void Write(const std::filesystem::path& folder);
    // An .ico file holding one PNG image (every current browser reads PNG inside ICO).
    static std::vector<std::uint8_t> IcoOfPng(int size, const std::vector<std::uint8_t>& png);
};

} // namespace ov::assetgen
