/*
 * Creates the GL context, joins it to the engine's render system and turns SDL events into engine
 * requests. The backend owns the context and the render system only holds a pointer to it, so
 * teardown detaches first and frees second. Each event gets the backend's own handling before the
 * hub's subscribers see it.
 */
#include "engine/platform/gl/GlBackend.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

GlBackend::~GlBackend() {
    // After Destroy the pointer is null and nothing is left to detach. Otherwise this runs before
    // the context member is freed.
    if (_render) {
        _render->DetachContext();
    }
}

void GlBackend::CreateContext(Engine& engine, GlContext::Mode mode) {
    std::string error;
    _context = GlContext::Create(mode, _options, &error);
    if (!_context) {
        throw std::runtime_error(error);
    }
    // A render system already in the engine is given the new context, so a second one is not
    // added.
    if (auto* existing = engine.GetSystem<RenderSystem>()) {
        existing->AttachContext(_context.get());
        _render = existing;
    } else {
        _render = &engine.AddSystem(std::make_unique<RenderSystem>(_context.get()));
    }
}

void GlBackend::PollEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleSystemEvent(engine, event);
        _events.Publish(event);
    }
}

void GlBackend::HandleSystemEvent(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        engine.RequestQuit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        engine.SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        engine.SetPaused(false);
        break;
    case SDL_KEYDOWN:
        // F11 switches full screen, as on every desktop.
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0 && _context) {
            _context->SetFullscreen(!_context->IsFullscreen());
        }
        break;
    default:
        break;
    }
}

void GlBackend::Destroy(Engine& /*engine*/) {
    if (_render) {
        _render->DetachContext();
        _render = nullptr;
    }
    _context.reset();
}

glm::ivec2 GlBackend::ScreenSize() const {
    // Without a context, the size asked for in the options stands in.
    if (!_context) {
        return {_options.width, _options.height};
    }
    ScreenInfo screen = _context->Screen();
    return {screen.pixelWidth, screen.pixelHeight};
}

float GlBackend::Dpi() const {
    return _context ? _context->Screen().dpi : 0.0f;
}

} // namespace engine
