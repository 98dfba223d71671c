#include "main/level/view/FXSystemController.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace ov::main {

void FXSystemController::OnEnable() {
    auto* particles = gameObject().GetComponent<engine::ParticleSystem>();
    if (particles == nullptr || particles->onStopped) {
        return;
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    particles->onStopped = [weak](engine::ParticleSystem&) {
        auto self = std::static_pointer_cast<FXSystemController>(weak.lock());
        if (self != nullptr && !self->IsDestroyed()) {
            self->_onStopped.Invoke(self->gameObject().shared_from_this());
        }
    };
}

void FXSystemController::Play() {
    // The burst on this object and any flash under it start together; the burst outlives them.
    for (engine::ParticleSystem* particles : gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Play();
    }
}

} // namespace ov::main
