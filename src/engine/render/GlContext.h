#pragma once

#include "engine/render/ScreenInfo.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct GlContextOptions {
    std::string title = "Orvanta";
    int width = 540; // window points, or framebuffer pixels offscreen
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    int msaaSamples = 0;     // 4 for 4x; 0 off
    bool fullscreen = false; // window only: the desktop's whole screen
    std::string iconPath;    // window only: a PNG the desktop shows for the window; empty for none
    float dpi = 0.0f;        // reported in place of the display's when above 0
};

// An OpenGL ES 3.0 context made through SDL. A window context draws into the window's back buffer with the
// drawable (high-DPI) size; an offscreen context runs on SDL's "offscreen" video driver (EGL pbuffers on
// Mesa, no display needed) and draws into a framebuffer object of the requested size.
class GlContext {
public:
    enum class Mode { Window, Offscreen };

    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // nullptr and *error set when the platform cannot give a context.
    static std::unique_ptr<GlContext> Create(Mode mode, const GlContextOptions& options, std::string* error);

    Mode GetMode() const { return _mode; }
    SDL_Window* Window() const { return _window; }
    ScreenInfo Screen() const;

    // Binds the frame's render target (the window's back buffer or the offscreen framebuffer).
    void BindTarget() const;
    // Offscreen only: a new framebuffer size; false (the old one kept) when GL refuses it.
    bool ResizeOffscreen(int width, int height, std::string* error);
    void SwapBuffers();
    // Window only: the desktop's whole screen, or the window as it was.
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;

    // Each context made in this process gets a new generation; GL objects remember theirs so that one
    // outliving its context is never deleted through a later one.
    std::uint64_t Generation() const { return _generation; }
    static std::uint64_t CurrentGeneration();
    // The GPU dropped every object of this context (a lost WebGL context): a new generation, so each GL
    // object is made again when next used and none is deleted through a name the GPU no longer knows.
    void ForgetObjects();

private:
    GlContext() = default;
    bool CreateFramebuffer(int width, int height, std::string* error);
    void DestroyFramebuffer();

    Mode _mode = Mode::Window;
    float _dpiOverride = 0.0f;
    SDL_Window* _window = nullptr;
    void* _glContext = nullptr;
    unsigned int _framebuffer = 0;
    unsigned int _colorBuffer = 0;
    unsigned int _depthBuffer = 0;
    int _fbWidth = 0;
    int _fbHeight = 0;
    std::uint64_t _generation = 0;
    bool _videoInitialised = false;
};

} // namespace engine
