/*
 * Opens a font the first time its weight and pixel size are asked for and returns the same one
 * afterwards. The map owns the fonts, so callers borrow the pointer and must not close it.
 */
#include "engine/ui/FontCache.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

std::map<std::pair<bool, int>, std::unique_ptr<TTF_Font, FontCloser>>& Fonts() {
    static std::map<std::pair<bool, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
    return fonts;
}

} // namespace

TTF_Font* FontCache::Get(bool bold, int pixelSize) {
    auto& fonts = Fonts();
    const auto key = std::make_pair(bold, pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) {
        return it->second.get();
    }
    // SDL_ttf is started by the first lookup that misses, unless it is already running.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    }
    const char* path = bold ? BOLD_PATH : REGULAR_PATH;
    TTF_Font* font = TTF_OpenFont(path, pixelSize);
    // Nothing is stored on failure, so a later call tries the file again.
    if (!font) {
        throw std::runtime_error(std::string("font '") + path + "' cannot be opened: " + TTF_GetError());
    }
    fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

} // namespace engine
