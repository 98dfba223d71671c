/*
 * Runs the engine without a display: Create installs the stepped clock, and each PollEvents
 * advances it once before the engine's frame.
 */
#include "engine/platform/NullBackend.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"

namespace engine {

NullBackend::NullBackend(glm::ivec2 screenSize, float dpi) : _screenSize(screenSize), _dpi(dpi) {}

void NullBackend::Create(Engine& engine) {
    _clock.Install(engine.time());
    // A headless run never starts a browser.
    engine.application().SetUrlOpener([](const std::string& url) {
        EngineLog::Info("Link not opened in a headless run: {}", url);
        return false;
    });
}

void NullBackend::PollEvents(Engine& /*engine*/) {
    _clock.Step();
}

void NullBackend::Present(Engine& /*engine*/) {}

void NullBackend::Destroy(Engine& /*engine*/) {}

} // namespace engine
