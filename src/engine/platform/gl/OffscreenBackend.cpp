/*
 * Runs the GL backend without a window on simulated time: each PollEvents call adds one 1/60 s
 * step before it handles events, so game time follows the frame count.
 */
#include "engine/platform/gl/OffscreenBackend.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"

namespace engine {

OffscreenBackend::OffscreenBackend(GlContextOptions options) : GlBackend(std::move(options)) {
    _options.resizable = false;
    _options.vsync = false;
}

void OffscreenBackend::Create(Engine& engine) {
    CreateContext(engine, GlContext::Mode::Offscreen);
    // The callbacks installed here point into _clock, so this backend must outlive their use.
    _clock.Install(engine.time());
    engine.application().SetUrlOpener([](const std::string& url) {
        EngineLog::Info("Link not opened in an offscreen run: {}", url);
        return false;
    });
}

void OffscreenBackend::PollEvents(Engine& engine) {
    _clock.Step();
    GlBackend::PollEvents(engine);
}

void OffscreenBackend::Present(Engine& /*engine*/) {
    if (_context) {
        _context->SwapBuffers();
    }
}

} // namespace engine
