#pragma once

#include "engine/platform/gl/GlBackend.h"

namespace engine {

// The page's canvas with WebGL 2 through SDL's emscripten driver. The page sizes the canvas with CSS to fill
// the screen; SDL gives it that size times the device pixel ratio in pixels, on rotation too. Touches arrive
// as SDL fingers, several at once. When the page is hidden the game is paused (it saves then) and the data
// folder is copied to the browser's storage; the browser's frame callback paces the frames.
// A lost WebGL context stops the drawing until the browser restores it, then the GPU objects are made again;
// when it stays lost, or another tab takes the game over, the game saves and stops and the page says why.
class BrowserBackend : public GlBackend {
public:
    // How long the page waits, while visible, for a lost context to come back.
    static constexpr double CONTEXT_WAIT_MS = 5000.0;

    explicit BrowserBackend(GlContextOptions options = {});

    std::string Name() const override { return "browser"; }
    void Create(Engine& engine) override;
    void PollEvents(Engine& engine) override;
    void Present(Engine& engine) override;
    void Destroy(Engine& engine) override;

    // The page became hidden or visible again (visibilitychange): no frame callback runs while it is hidden,
    // so this comes straight from the browser's event.
    void OnPageHidden(bool hidden);
    void OnContextLost();
    void OnContextRestored();
    // Saves, starts the copy to the browser's storage and ends the frames; nothing runs afterwards.
    void Stop(const char* why);

    // The backend of the running game, for the page's calls; nullptr before Create and after Stop.
    static BrowserBackend* Active();

private:
    Engine* _engine = nullptr;
    bool _contextLost = false;
    double _lostForMs = 0.0;
    double _lastPollMs = 0.0;
};

} // namespace engine
