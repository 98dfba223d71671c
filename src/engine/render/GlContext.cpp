/*
 * Makes and owns an SDL window with an OpenGL ES 3.0 context, and an offscreen framebuffer when
 * nothing is to be shown. Create builds video subsystem, window, context and framebuffer in that
 * order, and the destructor takes down in reverse whatever exists, so a half-built context cleans
 * up after itself. A frame is drawn between BindTarget and SwapBuffers, which hide the difference
 * between the two modes. Two process-wide counters give every context a generation number, by
 * which GL objects can tell whether their context is still the current one.
 */
#include "engine/render/GlContext.h"

#include "engine/core/EngineLog.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <atomic>
#include <string>
#include <vector>

namespace engine {

namespace {

// Counts up without going back, so no number is used twice; the current one drops to 0 when its
// context is destroyed. The first context gets 1, its destruction sets current to 0, and the next
// context gets 2.
std::atomic<std::uint64_t> g_lastGeneration{0};
std::atomic<std::uint64_t> g_currentGeneration{0};

// Must run before SDL_CreateWindow, because SDL picks the window's pixel format from these
// attributes. The reset clears values left by an earlier request, which matters when Create asks a
// second time without multisampling.
void RequestEsContext(int msaaSamples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaaSamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaaSamples > 0 ? msaaSamples : 0);
}

// The desktop's window icon (_NET_WM_ICON on X11); a window without one still works, so a failure is logged.
void SetWindowIcon(SDL_Window* window, const std::string& path) {
    std::string error;
    const std::shared_ptr<Texture> icon = Texture::FromFile(path, &error);
    if (!icon) {
        EngineLog::Warning("The window has no icon: {}", error);
        return;
    }
    // The surface borrows these pixels instead of copying them, so the vector has to outlive it.
    // The pitch is four bytes a pixel: 256 for an icon 64 wide.
    std::vector<std::uint8_t> pixels = icon->Pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon->Width(), icon->Height(), 32, icon->Width() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        EngineLog::Warning("The window has no icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface);
    // SDL keeps its own copy of the icon, so both the surface and the pixels can go now.
    SDL_FreeSurface(surface);
}

} // namespace

std::uint64_t GlContext::CurrentGeneration() {
    return g_currentGeneration.load();
}

void GlContext::ForgetObjects() {
    _generation = ++g_lastGeneration;
    g_currentGeneration = _generation;
    if (_mode == Mode::Offscreen) {
        // The names are zeroed first so that DestroyFramebuffer, called by CreateFramebuffer,
        // finds nothing to delete; the old names mean nothing to the GPU any more. The size is
        // kept, so the new framebuffer matches the lost one.
        _framebuffer = _colorBuffer = _depthBuffer = 0;
        CreateFramebuffer(_fbWidth, _fbHeight, nullptr);
    }
}

std::unique_ptr<GlContext> GlContext::Create(Mode mode, const GlContextOptions& options, std::string* error) {
    std::unique_ptr<GlContext> context(new GlContext());
    context->_mode = mode;
    context->_dpiOverride = options.dpi;
    // Returning nullptr drops the partly built context, whose destructor releases what was made so
    // far. The message is put together before that, while SDL_GetError still holds the cause.
    auto fail = [&](const std::string& what) {
        if (error) {
            *error = what;
        }
        return nullptr;
    };

    // The hint is read when video starts, so it has to be set before SDL_InitSubSystem and is
    // skipped when video is already running.
    if (mode == Mode::Offscreen && !SDL_WasInit(SDL_INIT_VIDEO)) {
        // Override, not a default: a stray SDL_VIDEODRIVER in the environment must not open a window here.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("SDL video could not start: ") + SDL_GetError());
    }
    // Set as soon as the start succeeds, so that each failure below gives the subsystem back.
    context->_videoInitialised = true;
    // SDL falls back to a driver without a screen when no display opens; a window there is seen by nobody.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        mode == Mode::Window && driver != nullptr &&
        (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        return fail(std::string("SDL video could not open the display; only its ") + driver +
                    " driver started");
    }

    Uint32 flags = SDL_WINDOW_OPENGL;
    int windowWidth = options.width;
    int windowHeight = options.height;
    if (mode == Mode::Window) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.resizable) {
            flags |= SDL_WINDOW_RESIZABLE;
        }
        if (options.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
    } else {
        // The pbuffer behind the hidden window is never drawn to; the framebuffer object carries the frame.
        flags |= SDL_WINDOW_HIDDEN;
        // The requested size goes to the framebuffer object further down instead.
        windowWidth = 16;
        windowHeight = 16;
    }

    int samples = mode == Mode::Window ? options.msaaSamples : 0;
    RequestEsContext(samples);
    context->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        windowWidth, windowHeight, flags);
    // A driver without a matching multisampled format can refuse the window, so a second try goes
    // without: 4 samples asked, then 0.
    if (!context->_window && samples > 0) {
        samples = 0;
        RequestEsContext(0);
        context->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight, flags);
    }
    if (!context->_window) {
        return fail(std::string("SDL window could not be created: ") + SDL_GetError());
    }
    context->_glContext = SDL_GL_CreateContext(context->_window);
    if (!context->_glContext) {
        return fail(std::string("OpenGL ES 3.0 context could not be created: ") + SDL_GetError());
    }
    SDL_GL_MakeCurrent(context->_window, static_cast<SDL_GLContext>(context->_glContext));
    // Taken before any GL object is made in this context, the offscreen framebuffer included.
    context->_generation = ++g_lastGeneration;
    g_currentGeneration = context->_generation;

    if (mode == Mode::Window) {
        // A non-zero result means the driver refused vsync, and swaps then do not wait.
        if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
            SDL_GL_SetSwapInterval(0);
        }
        if (!options.iconPath.empty()) {
            SetWindowIcon(context->_window, options.iconPath);
        }
    } else {
        SDL_GL_SetSwapInterval(0);
        std::string fbError;
        if (!context->CreateFramebuffer(options.width, options.height, &fbError)) {
            return fail(fbError);
        }
    }
    return context;
}

void GlContext::SetFullscreen(bool fullscreen) {
    if (_mode != Mode::Window || !_window) {
        return;
    }
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        EngineLog::Warning("The window cannot {} full screen: {}", fullscreen ? "go" : "leave",
                           SDL_GetError());
    }
}

bool GlContext::IsFullscreen() const {
    // The desktop constant contains the plain full screen bit too, so either kind of full screen
    // counts.
    return _window != nullptr && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

GlContext::~GlContext() {
    if (_glContext) {
        // Deletions go to the current context, so this one has to be current before its
        // framebuffer is deleted.
        SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_glContext));
        DestroyFramebuffer();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_glContext));
        // A context made later has already put its own number here, and that must stay: destroying
        // 1 while 2 is current leaves 2.
        if (g_currentGeneration == _generation) {
            g_currentGeneration = 0;
        }
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_videoInitialised) {
        // SDL counts the starts of a subsystem, so this undoes just the one made in Create.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Replaces any earlier framebuffer, so the context must be current. Sizes below 1 become 1. On
// success the new framebuffer stays bound; on failure all three names are 0 again.
bool GlContext::CreateFramebuffer(int width, int height, std::string* error) {
    DestroyFramebuffer();
    _fbWidth = width > 0 ? width : 1;
    _fbHeight = height > 0 ? height : 1;
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colorBuffer);
    glGenRenderbuffers(1, &_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _fbWidth, _fbHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
    // One packed buffer serves both depth and stencil through the combined attachment.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _fbWidth, _fbHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        if (error) {
            *error = "offscreen framebuffer is incomplete (status " + std::to_string(status) + ")";
        }
        DestroyFramebuffer();
        return false;
    }
    return true;
}

void GlContext::DestroyFramebuffer() {
    if (_framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_colorBuffer);
        glDeleteRenderbuffers(1, &_depthBuffer);
        _framebuffer = _colorBuffer = _depthBuffer = 0;
    }
}

// Pixels and points differ on a high-DPI window: 540 points wide at a scale of 2 is 1080 pixels.
// Offscreen they are equal. The dpi comes from the override, else the display, else 160 offscreen
// or 0 for a window, where 0 means unknown.
ScreenInfo GlContext::Screen() const {
    ScreenInfo screen;
    if (_mode == Mode::Offscreen) {
        screen.pixelWidth = screen.pointWidth = _fbWidth;
        screen.pixelHeight = screen.pointHeight = _fbHeight;
    } else {
        SDL_GL_GetDrawableSize(_window, &screen.pixelWidth, &screen.pixelHeight);
        SDL_GetWindowSize(_window, &screen.pointWidth, &screen.pointHeight);
    }
    if (_dpiOverride > 0.0f) {
        screen.dpi = _dpiOverride;
        return screen;
    }
    float dpi = 0.0f;
    int display = _window ? SDL_GetWindowDisplayIndex(_window) : 0;
    if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        screen.dpi = dpi;
    } else if (_mode == Mode::Offscreen) {
        screen.dpi = 160.0f;
    } else {
        screen.dpi = 0.0f;
    }
    return screen;
}

void GlContext::BindTarget() const {
    SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_glContext));
    // In window mode the name stays 0, which is GL's default framebuffer, the back buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

bool GlContext::ResizeOffscreen(int width, int height, std::string* error) {
    if (_mode != Mode::Offscreen) {
        if (error) {
            *error = "only an offscreen context has a framebuffer size of its own";
        }
        return false;
    }
    if (width == _fbWidth && height == _fbHeight) {
        return true;
    }
    // CreateFramebuffer overwrites the stored size even when it fails, so the old one is saved to
    // build the framebuffer again. Its contents are not carried over.
    int oldWidth = _fbWidth;
    int oldHeight = _fbHeight;
    SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_glContext));
    if (CreateFramebuffer(width, height, error)) {
        return true;
    }
    CreateFramebuffer(oldWidth, oldHeight, nullptr);
    return false;
}

void GlContext::SwapBuffers() {
    if (_mode == Mode::Window) {
        SDL_GL_SwapWindow(_window);
    } else {
        // Nothing is shown; finishing keeps frame timing honest for benchmarks and scripted runs.
        glFinish();
    }
}

} // namespace engine
