#include "main/level/view/FXSystemController.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace ov::main {

void FXSystemController::OnEnable() {
    auto* particles = gameObject().GetComponent<engine::ParticleSystem>();
    if (particles == nullptr || particles->onStopped) {
        return;
    }
    particles->onStopped = ov::base::OwnerBound(
        *this, [this](engine::ParticleSystem&) { _onStopped.Invoke(gameObject().shared_from_this()); });
}

void FXSystemController::Play() {
    // The burst on this object and any flash under it start together; the burst outlives them.
    for (engine::ParticleSystem* particles : gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Play();
    }
}

} // namespace ov::main
