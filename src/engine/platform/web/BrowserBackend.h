#pragma once

#include "engine/platform/gl/GlBackend.h"

namespace engine {

// The page's canvas with WebGL 2 through SDL's emscripten driver. The page sizes the canvas with CSS to fill
// the screen; SDL gives it that size times the device pixel ratio in pixels, on rotation too. Touches arrive
// as SDL fingers, several at once. When the page is hidden the game is paused (it saves then) and the data
// folder is copied to the browser's storage; the browser's frame callback paces the frames.
class BrowserBackend : public GlBackend {
public:
    explicit BrowserBackend(GlContextOptions options = {});

    std::string Name() const override { return "browser"; }
    void Create(Engine& engine) override;
    void Present(Engine& engine) override;
    void Destroy(Engine& engine) override;

    // The page became hidden or visible again (visibilitychange): no frame callback runs while it is hidden,
    // so this comes straight from the browser's event.
    void OnPageHidden(bool hidden);

private:
    Engine* _engine = nullptr;
};

} // namespace engine
