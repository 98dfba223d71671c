#include "engine/platform/NullBackend.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

namespace engine {

NullBackend::NullBackend(glm::ivec2 screenSize, float dpi) : _screenSize(screenSize), _dpi(dpi) {}

// Integer division keeps the clock exact: every 60 frames add exactly one second.
std::int64_t NullBackend::ClockMicros() const {
    return _frames * 1000000 / FRAMES_PER_SECOND;
}

void NullBackend::Create(Engine& engine) {
    _frames = 0;
    Time& time = engine.time();
    _utcStart = time.UtcNowTicks();
    time.SetClock([this] { return ClockMicros(); });
    time.SetUtcSource([this] { return _utcStart + ClockMicros() * 10; });
    // A headless run never starts a browser.
    engine.application().SetUrlOpener([](const std::string& url) {
        EngineLog::Info("Link not opened in a headless run: {}", url);
        return false;
    });
}

void NullBackend::PollEvents(Engine& /*engine*/) {
    ++_frames;
}

void NullBackend::Present(Engine& /*engine*/) {}

void NullBackend::Destroy(Engine& /*engine*/) {}

} // namespace engine
