#include "main/animation/AnimationBehaviour.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace ov::main {

engine::Animator::HandlerId AnimationBehaviour::AttachTo(engine::Animator& animator,
                                                         const std::string& exitTrigger) const {
    std::weak_ptr<engine::Component> owner = animator.weak_from_this();
    return animator.AddTriggerHandler(exitTrigger, [behaviour = *this, owner] {
        if (auto alive = owner.lock(); alive && !alive->IsDestroyed()) {
            behaviour.OnStateExit(static_cast<engine::Animator&>(*alive));
        }
    });
}

void AnimationBehaviour::OnStateExit(engine::Animator& animator) const {
    animator.gameObject().SetActive(false);
}

} // namespace ov::main
