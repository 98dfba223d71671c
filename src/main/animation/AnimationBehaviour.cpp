/*
 * Switches an animated object off when its exit trigger fires, through a handler registered on the
 * animator.
 */
#include "main/animation/AnimationBehaviour.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace ov::main {

engine::Animator::HandlerId AnimationBehaviour::AttachTo(engine::Animator& animator,
                                                         const std::string& exitTrigger) const {
    // The handler carries its own copy of this behaviour, so the original need not outlive the
    // registration.
    return animator.AddTriggerHandler(
        exitTrigger,
        ov::base::OwnerBound(animator, [behaviour = *this, &animator] { behaviour.OnStateExit(animator); }));
}

void AnimationBehaviour::OnStateExit(engine::Animator& animator) const {
    animator.gameObject().SetActive(false);
}

} // namespace ov::main
