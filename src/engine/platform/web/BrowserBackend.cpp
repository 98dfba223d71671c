#include "engine/platform/web/BrowserBackend.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/PersistentDataFolder.h"

#include <emscripten/html5.h>

namespace engine {

namespace {

EM_BOOL OnVisibilityChange(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* backend) {
    static_cast<BrowserBackend*>(backend)->OnPageHidden(event->hidden != 0);
    return EM_FALSE;
}

} // namespace

BrowserBackend::BrowserBackend(GlContextOptions options) : GlBackend(std::move(options)) {
    _options.resizable = true;
    // The browser composites at the display's rate; swap intervals mean nothing to WebGL.
    _options.vsync = false;
}

void BrowserBackend::Create(Engine& engine) {
    _engine = &engine;
    CreateContext(engine, GlContext::Mode::Window);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
}

void BrowserBackend::Present(Engine& /*engine*/) {
    // WebGL shows the frame when the frame callback returns.
}

void BrowserBackend::Destroy(Engine& engine) {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    _engine = nullptr;
    GlBackend::Destroy(engine);
}

void BrowserBackend::OnPageHidden(bool hidden) {
    if (_engine == nullptr) {
        return;
    }
    EngineLog::Info("Page {}", hidden ? "hidden: pausing" : "visible again: resuming");
    _engine->SetPaused(hidden);
    if (hidden) {
        // The pause saved the game; the copy to the browser's storage must start before the tab may close.
        PersistDataFolder();
    }
}

} // namespace engine
