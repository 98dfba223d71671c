#pragma once

namespace engine {

class Engine;

// A subsystem plugged into the frame (physics, input, tweens, rendering, audio, automation).
// Hooks run in this order every frame; each is called for every system in the order they were added.
class IEngineSystem {
public:
    virtual ~IEngineSystem() = default;

    // Before anything else: pump platform events, feed input.
    virtual void BeginFrame(Engine& /*engine*/) {}
    // Once per fixed step, after the components' FixedUpdate.
    virtual void FixedStep(Engine& /*engine*/, double /*fixedDeltaSeconds*/) {}
    // After Update and the routines, before LateUpdate (tweens run here).
    virtual void AfterUpdate(Engine& /*engine*/) {}
    // After LateUpdate and the main-thread queue: draw.
    virtual void Render(Engine& /*engine*/) {}
    // After end-of-frame destruction.
    virtual void EndFrame(Engine& /*engine*/) {}
    // Called while an object is being destroyed, so systems drop what they hold for it.
    virtual void OnObjectDestroyed(Engine& /*engine*/, class GameObject& /*object*/) {}
    virtual void Shutdown(Engine& /*engine*/) {}
};

} // namespace engine
