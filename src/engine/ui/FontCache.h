#pragma once

#include <SDL_ttf.h>

namespace engine {

// The game's two faces (DejaVu Sans regular and bold), opened once per pixel size and kept for the run.
class FontCache {
public:
    static constexpr const char* REGULAR_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Throws std::runtime_error naming the file when the font cannot be opened.
    static TTF_Font* Get(bool bold, int pixelSize);
};

} // namespace engine
