/*
 * Keeps a picture as RGBA bytes on the CPU and mirrors it in a GL texture on demand. The factories
 * all end in the constructor, which passes through Update and its size check. Update only marks
 * the picture dirty; Bind creates the GL texture and uploads when needed. Because the pixels are
 * kept, the texture can be rebuilt in a new context.
 */
#include "engine/render/Texture.h"

#include "engine/render/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) {
    Update(width, height, std::move(rgba));
}

Texture::~Texture() {
    Release();
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba) {
    // A negative side counts as zero so the pointer range stays valid; Update then rejects the
    // negative size.
    std::size_t size = static_cast<std::size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 4;
    return std::make_shared<Texture>(width, height, std::vector<std::uint8_t>(rgba, rgba + size));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) {
        throw std::invalid_argument("Texture::FromSurface needs a surface");
    }
    // The format is named from the highest bits down, so on a little-endian machine the bytes in
    // memory run R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) {
        throw std::runtime_error(std::string("surface cannot be converted to RGBA: ") + SDL_GetError());
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because the pitch may exceed width * 4, while the pixel vector has no
    // padding.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                    source + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, std::string* error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        if (error) {
            *error = "picture '" + path + "' cannot be read: " + IMG_GetError();
        }
        return nullptr;
    }
    // FromSurface leaves its argument to the caller, so the loaded surface is freed here.
    auto texture = FromSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}

void Texture::Update(int width, int height, std::vector<std::uint8_t> rgba) {
    // Checked before any field changes, so a rejected update leaves the old picture intact. A 2 by
    // 3 picture needs exactly 24 bytes.
    if (width < 0 || height < 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        throw std::invalid_argument("texture pixels must hold width * height * 4 bytes");
    }
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    _dirty = true;
}

void Texture::Bind() const {
    if (_handle && _contextGeneration != GlContext::CurrentGeneration()) {
        // Made by a context that is gone: the name means nothing in this one.
        _handle = 0;
        _dirty = true;
    }
    if (!_handle) {
        glGenTextures(1, &_handle);
        _contextGeneration = GlContext::CurrentGeneration();
        glBindTexture(GL_TEXTURE_2D, _handle);
        // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture
        // would be incomplete and could not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, _handle);
    }
    if (_dirty) {
        // Rows are tightly packed. A leftover alignment of 8 would make GL read 16 bytes per row
        // from a picture 3 pixels wide, whose rows hold 12.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Respecifies the whole image, so a changed size works under the same texture name.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     _pixels.empty() ? nullptr : _pixels.data());
        _dirty = false;
    }
}

void Texture::Release() const {
    if (_handle && _contextGeneration == GlContext::CurrentGeneration()) {
        glDeleteTextures(1, &_handle);
    }
    _handle = 0;
    // With no GL copy left, the next Bind would have to upload again.
    _dirty = true;
}

} // namespace engine
