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
//
// A picture read from a file knows only its size until it is first drawn (or its pixels are asked for):
// windows built but never shown cost no decoding. Once uploaded it keeps no pixels on the CPU, and a
// picture not drawn for a while gives its GL texture back too; both are read from the file again on need.
class Texture {
public:
    // A file's picture not drawn for this many frames lets its GL texture go.
    static constexpr std::uint64_t UNSHOWN_FRAMES_BEFORE_DROP = 300;

    // rgba holds width * height * 4 bytes, rows top to bottom.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba);
    // Converts any surface format to RGBA8.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // A PNG file; only its header is read now. nullptr and *error set when it is not a readable PNG.
    static std::shared_ptr<Texture> FromFile(const std::string& path, std::string* error = nullptr);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Decodes a file's picture first when needed; a file that fails to decode reads as transparent.
    const std::vector<std::uint8_t>& Pixels() const;
    // Whether the picture's pixels are held on the CPU now.
    bool HasPixels() const { return !_pixels.empty(); }
    // Replaces the picture (the size may change); uploaded again on the next draw.
    void Update(int width, int height, std::vector<std::uint8_t> rgba);

    // Binds the GL texture to the active unit, uploading first when needed. Needs a current GL context.
    void Bind() const;
    bool IsUploaded() const { return _handle != 0; }

    // Ends a drawn frame: files' pictures not drawn for UNSHOWN_FRAMES_BEFORE_DROP frames release their GL
    // textures. Needs the GL context the frame was drawn with.
    static void EndFrame();

private:
    struct FileSource {
        std::string path;
    };
    Texture(int width, int height, FileSource source);
    void Release() const;
    void Decode() const;

    int _width = 0;
    int _height = 0;
    mutable std::vector<std::uint8_t> _pixels;
    // The file a picture is read from again; empty for pictures made from pixels.
    mutable std::string _source;
    mutable unsigned int _handle = 0;
    mutable std::uint64_t _contextGeneration = 0;
    mutable std::uint64_t _lastDrawnFrame = 0;
    mutable bool _dirty = true;
};

} // namespace engine
