#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {

class Engine;

// What the game runs on: a window with GL, GL without a window, or nothing at all.
class IBackend {
public:
    virtual ~IBackend() = default;

    virtual std::string Name() const = 0;
    // Opens the platform resources and plugs the backend's systems and clock into the engine.
    // Throws std::runtime_error with a clear message when the platform cannot give what the backend needs.
    virtual void Create(Engine& engine) = 0;
    // Before each frame: platform events (quit, pause, touches) and the clock.
    virtual void PollEvents(Engine& engine) = 0;
    // After each frame: show it, and pace to the target frame rate where the backend paces.
    virtual void Present(Engine& engine) = 0;
    virtual void Destroy(Engine& engine) = 0;

    virtual glm::ivec2 ScreenSize() const = 0; // pixels
    virtual float Dpi() const = 0;
    virtual bool HasVideo() const = 0;
    virtual bool HasAudio() const = 0;
};

} // namespace engine
