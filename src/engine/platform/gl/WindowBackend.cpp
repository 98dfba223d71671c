/*
 * Opens the window's GL context and paces the frames shown in it. Create reports a missing
 * display, or a runtime error while making the context, as DisplayUnavailable. Present swaps the
 * buffers, then sleeps for what is left of the frame if the application sets a target rate.
 */
#include "engine/platform/gl/WindowBackend.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset.
    return (x11 && *x11) || (wayland && *wayland);
}

WindowBackend::WindowBackend(GlContextOptions options) : GlBackend(std::move(options)) {
    if (_options.msaaSamples == 0) {
        _options.msaaSamples = 4;
    }
}

void WindowBackend::Create(Engine& engine) {
    // Running on without a window would show a player nothing; --backend offscreen is the way to do that.
    if (!HasDisplay()) {
        throw DisplayUnavailable(
            "No display available (DISPLAY and WAYLAND_DISPLAY are unset); use --backend offscreen "
            "to run without a window");
    }
    try {
        CreateContext(engine, GlContext::Mode::Window);
    } catch (const std::runtime_error& e) {
        throw DisplayUnavailable(std::string("No display available (") + e.what() +
                                 "); use --backend offscreen to run without a window");
    }
}

void WindowBackend::Present(Engine& engine) {
    if (!_context) {
        return;
    }
    _context->SwapBuffers();
    const int rate = engine.application().TargetFrameRate();
    if (rate <= 0) {
        // Kept current without a limit too, so pacing starts from the latest frame once a rate is
        // set.
        _lastPresent = SDL_GetPerformanceCounter();
        return;
    }
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t frame = frequency / static_cast<std::uint64_t>(rate);
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (_lastPresent != 0 && now - _lastPresent < frame) {
        // With 1000000 ticks a second and a rate of 60, a frame is 16666 ticks; after 10000 of
        // them 6666 remain, which rounds down to 6 ms.
        const std::uint64_t remainingMs = (frame - (now - _lastPresent)) * 1000 / frequency;
        if (remainingMs > 0) {
            SDL_Delay(static_cast<Uint32>(remainingMs));
        }
        now = SDL_GetPerformanceCounter();
    }
    _lastPresent = now;
}

} // namespace engine
