#pragma once

#include "common/event/Event.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

namespace ov::main {

// Sits on a pick effect and reports when its particles have all died out, so the effect can be put away.
class FXSystemController : public engine::Component {
public:
    // Raised with the effect's object.
    common::IEvent<std::shared_ptr<engine::GameObject>>& OnStopped() { return _onStopped; }

    // Starts the particle system on the same object and those of its children.
    void Play();

    void OnEnable() override;

private:
    common::Event<std::shared_ptr<engine::GameObject>> _onStopped;
};

} // namespace ov::main
