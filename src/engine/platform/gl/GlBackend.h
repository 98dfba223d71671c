#pragma once

#include "engine/platform/IBackend.h"
#include "engine/render/GlContext.h"
#include "engine/render/SdlEventHub.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class RenderSystem;

// What the window and offscreen backends share: a GL ES context, the render system plugged into the engine,
// and SDL events polled every frame and handed to the hub's subscribers (input subscribes there).
class GlBackend : public IBackend {
public:
    ~GlBackend() override;

    void PollEvents(Engine& engine) override;
    void Destroy(Engine& engine) override;

    glm::ivec2 ScreenSize() const override;
    float Dpi() const override;
    bool HasVideo() const override { return _context != nullptr; }
    bool HasAudio() const override { return true; }

    SdlEventHub& Events() { return _events; }
    GlContext* Context() const { return _context.get(); }
    RenderSystem* Renderer() const { return _render; }

protected:
    explicit GlBackend(GlContextOptions options) : _options(std::move(options)) {}

    // Makes the context and adds the render system; throws std::runtime_error when GL is not available.
    void CreateContext(Engine& engine, GlContext::Mode mode);
    // Lets the application pause and resume with the platform; quits on SDL_QUIT.
    void HandleSystemEvent(Engine& engine, const SDL_Event& event);

    GlContextOptions _options;
    std::unique_ptr<GlContext> _context;
    RenderSystem* _render = nullptr;
    SdlEventHub _events;
};

} // namespace engine
