#pragma once

#include "animation/BaseAnimationProvider.h"
#include "common/event/Receiver.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

namespace ov::main {

// An animation made in code: Play runs the action, and the provider finishes after `duration` game seconds,
// waited for by a routine on the animated object (at once for a zero duration).
class ScriptAnimationProvider : public animation::BaseAnimationProvider, public common::Receiver {
public:
    ScriptAnimationProvider(common::Action<> animationAction, float duration,
                            engine::Component& animatedObject, std::string name,
                            common::Action<> onFinishAction = {});

    void Play() override;
    float Duration() const override { return _duration; }

    // Zero within float tolerance.
    static bool IsZeroDuration(float duration);

private:
    static engine::Routine WaitAndFinish(engine::WaitForSeconds waitingPeriod, common::Action<> finish);

    common::Action<> _animationAction;
    float _duration;
    std::weak_ptr<engine::Component> _animatedObject;
    engine::WaitForSeconds _waitingPeriod;
};

} // namespace ov::main
