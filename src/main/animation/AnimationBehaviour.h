#pragma once

#include "engine/ui/Animator.h"

#include <string>

namespace ov::main {

// Hides an animated object once it leaves the animator state this behaviour belongs to. Our animator has
// triggers instead of states, so the state is left when its exit trigger fires.
class AnimationBehaviour {
public:
    // Registers OnStateExit on the animator's exit trigger.
    engine::Animator::HandlerId AttachTo(engine::Animator& animator, const std::string& exitTrigger) const;
    // Deactivates the animator's scene object.
    void OnStateExit(engine::Animator& animator) const;
};

} // namespace ov::main
