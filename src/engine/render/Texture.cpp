/*
 * Keeps a picture in up to three places, its file, CPU memory and a GL texture, and moves it
 * between them on demand. Bind is the centre: it makes the GL name, asks Pixels for the data,
 * which may call Decode, and uploads when the dirty flag is set. A non-empty source path marks a
 * picture that can be read again; just those are listed in FilePictures, which EndFrame walks to
 * release textures long unused. The caching members are mutable because drawing works through
 * const textures.
 */
#include "engine/render/Texture.h"

#include "engine/core/EngineLog.h"
#include "engine/render/GlContext.h"
#include "engine/render/PngFile.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// The frames drawn so far, and the pictures that can be read again from their files. The renderer runs
// on the main thread only.
std::uint64_t drawnFrames = 0;

// Never destroyed: a texture held by some static may outlive any static list.
std::vector<const Texture*>& FilePictures() {
    static auto* pictures = new std::vector<const Texture*>();
    return *pictures;
}

void Forget(const Texture* texture) {
    auto& pictures = FilePictures();
    if (const auto at = std::find(pictures.begin(), pictures.end(), texture); at != pictures.end()) {
        *at = pictures.back();
        // The last entry fills the gap, so removal moves nothing else but the list keeps no order.
        pictures.pop_back();
    }
}

} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) {
    Update(width, height, std::move(rgba));
}

Texture::Texture(int width, int height, FileSource source)
    : _width(width), _height(height), _source(std::move(source.path)) {
    // The list holds bare pointers, so whatever clears the source path must also call Forget; the
    // destructor skips it when the path is empty.
    FilePictures().push_back(this);
}

Texture::~Texture() {
    if (!_source.empty()) {
        Forget(this);
    }
    Release();
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba) {
    // A negative side counts as 0 here, so no bytes are read from the pointer; the constructor
    // then throws on the negative size.
    std::size_t size = static_cast<std::size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 4;
    return std::make_shared<Texture>(width, height, std::vector<std::uint8_t>(rgba, rgba + size));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) {
        throw std::invalid_argument("Texture::FromSurface needs a surface");
    }
    // On a little-endian machine this packed format lies in memory as the bytes R, G, B, A, the
    // order GL_RGBA with GL_UNSIGNED_BYTE expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) {
        throw std::runtime_error(std::string("surface cannot be converted to RGBA: ") + SDL_GetError());
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may exceed width * 4, while the texture's rows
    // are packed without padding.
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
    const auto size = PngFile::ReadSize(path, error);
    if (!size.has_value()) {
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<Texture>(new Texture(size->width, size->height, FileSource{path}));
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    // Asking for an uploaded file picture decodes it again, and those pixels then stay on the CPU
    // until the next upload or Update.
    if (_pixels.empty() && !_source.empty()) {
        Decode();
    }
    return _pixels;
}

void Texture::Decode() const {
    std::string error;
    auto picture = PngFile::Read(_source, &error);
    // Callers may have used the first size already, and the upload reads _width * _height * 4
    // bytes, so a buffer of another size cannot be accepted.
    if (picture.has_value() && (picture->width != _width || picture->height != _height)) {
        error = "picture '" + _source + "' changed its size since it was first read";
        picture.reset();
    }
    if (picture.has_value()) {
        _pixels = std::move(picture->rgba);
        return;
    }
    // Logged once: the picture stays transparent instead of being read again every frame.
    EngineLog::Warning("{}", error);
    // From here it counts as a picture made from pixels: EndFrame no longer releases it, and Bind
    // keeps the transparent pixels after uploading.
    Forget(this);
    _source.clear();
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
}

void Texture::Update(int width, int height, std::vector<std::uint8_t> rgba) {
    // Checked before anything changes, so a rejected call leaves the old picture whole. A 2 by 2
    // picture needs exactly 16 bytes.
    if (width < 0 || height < 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        throw std::invalid_argument("texture pixels must hold width * height * 4 bytes");
    }
    if (!_source.empty()) {
        Forget(this);
        _source.clear();
    }
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    // The GL name is kept; the next Bind gives it new storage, which may have another size.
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
        // GL's default minifying filter expects mipmaps, and none are made here; without this the
        // texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, _handle);
    }
    _lastDrawnFrame = drawnFrames;
    if (_dirty) {
        const std::vector<std::uint8_t>& pixels = Pixels();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.empty() ? nullptr : pixels.data());
        _dirty = false;
        // Tested after Pixels, since a failed decode clears the path. Pictures without a file keep
        // their pixels, the only copy a new context could be filled from. The swap frees the
        // memory, which clear() would not.
        if (!_source.empty()) {
            // The GL texture holds the picture now; the file gives it again when the context is lost.
            std::vector<std::uint8_t>().swap(_pixels);
        }
    }
}

void Texture::EndFrame() {
    ++drawnFrames;
    for (const Texture* texture : FilePictures()) {
        // A picture last bound while the counter stood at 10 is released when it reaches 311, at
        // the end of its 300th frame in a row without being drawn.
        if (texture->_handle != 0 && drawnFrames - texture->_lastDrawnFrame > UNSHOWN_FRAMES_BEFORE_DROP) {
            texture->Release();
        }
    }
}

void Texture::Release() const {
    if (_handle && _contextGeneration == GlContext::CurrentGeneration()) {
        glDeleteTextures(1, &_handle);
    }
    _handle = 0;
    // Without this the next Bind would make a new name and leave it without a picture.
    _dirty = true;
}

} // namespace engine
