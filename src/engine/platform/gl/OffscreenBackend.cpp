#include "engine/platform/gl/OffscreenBackend.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

namespace engine {

OffscreenBackend::OffscreenBackend(GlContextOptions options) : GlBackend(std::move(options)) {
    _options.resizable = false;
    _options.vsync = false;
}

// Integer division keeps the clock exact: every 60 frames add exactly one second.
std::int64_t OffscreenBackend::ClockMicros() const {
    return _frames * 1000000 / FRAMES_PER_SECOND;
}

void OffscreenBackend::Create(Engine& engine) {
    CreateContext(engine, GlContext::Mode::Offscreen);
    _frames = 0;
    Time& time = engine.time();
    _utcStart = time.UtcNowTicks();
    time.SetClock([this] { return ClockMicros(); });
    time.SetUtcSource([this] { return _utcStart + ClockMicros() * 10; });
    engine.application().SetUrlOpener([](const std::string& url) {
        EngineLog::Info("Link not opened in an offscreen run: {}", url);
        return false;
    });
}

void OffscreenBackend::PollEvents(Engine& engine) {
    ++_frames;
    GlBackend::PollEvents(engine);
}

void OffscreenBackend::Present(Engine& /*engine*/) {
    if (_context) {
        _context->SwapBuffers();
    }
}

} // namespace engine
