#include "engine/platform/web/BrowserBackend.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/PersistentDataFolder.h"
#include "engine/render/RenderSystem.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace engine {

namespace {

constexpr const char* CANVAS = "#canvas";
// A longer gap between frames means the page was hidden, which does not count as waiting.
constexpr double LONGEST_FRAME_MS = 1000.0;

BrowserBackend* activeBackend = nullptr;

EM_BOOL OnVisibilityChange(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* backend) {
    static_cast<BrowserBackend*>(backend)->OnPageHidden(event->hidden != 0);
    return EM_FALSE;
}

EM_BOOL OnWebGlContextLost(int /*eventType*/, const void* /*reserved*/, void* backend) {
    static_cast<BrowserBackend*>(backend)->OnContextLost();
    // Prevented by default, the browser would never restore the context.
    return EM_TRUE;
}

EM_BOOL OnWebGlContextRestored(int /*eventType*/, const void* /*reserved*/, void* backend) {
    static_cast<BrowserBackend*>(backend)->OnContextRestored();
    return EM_FALSE;
}

void RemoveCallbacks() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(CANVAS, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(CANVAS, nullptr, EM_FALSE, nullptr);
}

} // namespace

BrowserBackend::BrowserBackend(GlContextOptions options) : GlBackend(std::move(options)) {
    _options.resizable = true;
    // The browser composites at the display's rate; swap intervals mean nothing to WebGL.
    _options.vsync = false;
}

BrowserBackend* BrowserBackend::Active() {
    return activeBackend;
}

void BrowserBackend::Create(Engine& engine) {
    _engine = &engine;
    CreateContext(engine, GlContext::Mode::Window);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
    emscripten_set_webglcontextlost_callback(CANVAS, this, EM_FALSE, OnWebGlContextLost);
    emscripten_set_webglcontextrestored_callback(CANVAS, this, EM_FALSE, OnWebGlContextRestored);
    activeBackend = this;
}

void BrowserBackend::PollEvents(Engine& engine) {
    GlBackend::PollEvents(engine);
    const double now = emscripten_get_now();
    if (_contextLost) {
        const double frame = now - _lastPollMs;
        if (frame < LONGEST_FRAME_MS) {
            _lostForMs += frame;
        }
        if (_lostForMs >= CONTEXT_WAIT_MS) {
            Stop("the WebGL context did not come back");
            EM_ASM({
                if (Module["orvantaContextGone"]) {
                    Module["orvantaContextGone"]();
                }
            });
        }
    }
    _lastPollMs = now;
}

void BrowserBackend::Present(Engine& /*engine*/) {
    // WebGL shows the frame when the frame callback returns.
}

void BrowserBackend::Destroy(Engine& engine) {
    RemoveCallbacks();
    if (activeBackend == this) {
        activeBackend = nullptr;
    }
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

void BrowserBackend::OnContextLost() {
    if (_render == nullptr || _contextLost) {
        return;
    }
    EngineLog::Warning("WebGL context lost: nothing is drawn until the browser gives it back");
    _contextLost = true;
    _lostForMs = 0.0;
    _render->ContextLost();
}

void BrowserBackend::OnContextRestored() {
    if (_render == nullptr || !_contextLost) {
        return;
    }
    EngineLog::Info("WebGL context restored: the GPU objects are made again");
    _contextLost = false;
    _render->ContextRestored();
}

void BrowserBackend::Stop(const char* why) {
    if (_engine == nullptr) {
        return;
    }
    EngineLog::Info("Stopping: {}; saving first", why);
    RemoveCallbacks();
    activeBackend = nullptr;
    _engine->SetPaused(true);
    PersistDataFolder();
    _engine = nullptr;
    emscripten_cancel_main_loop();
}

} // namespace engine

// For the page: another tab takes the game over, so this one saves and stops.
extern "C" EMSCRIPTEN_KEEPALIVE void orvanta_stop() {
    if (engine::BrowserBackend* backend = engine::BrowserBackend::Active()) {
        backend->Stop("the game was taken over in another tab");
    }
}
