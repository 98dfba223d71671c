#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// An RGBA8 picture with linear filtering. The pixels live on the CPU and are uploaded to a GL texture the
// first time the texture is drawn (and again after Update), so textures can be made and measured without
// a GL context (the null backend, layout tests).
class Texture {
public:
    // rgba holds width * height * 4 bytes, rows top to bottom.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba);
    // Converts any surface format to RGBA8.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // PNG (or anything SDL2_image reads); nullptr and *error set when the file cannot be read.
    static std::shared_ptr<Texture> FromFile(const std::string& path, std::string* error = nullptr);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Replaces the picture (the size may change); uploaded again on the next draw.
    void Update(int width, int height, std::vector<std::uint8_t> rgba);

    // Binds the GL texture to the active unit, uploading first when needed. Needs a current GL context.
    void Bind() const;
    bool IsUploaded() const { return _handle != 0; }

private:
    void Release() const;

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
    mutable unsigned int _handle = 0;
    mutable std::uint64_t _contextGeneration = 0;
    mutable bool _dirty = true;
};

} // namespace engine
