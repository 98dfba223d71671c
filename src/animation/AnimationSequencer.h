#pragma once

#include "animation/IAnimationProvider.h"
#include "common/event/Event.h"

#include <deque>
#include <memory>

namespace ov::animation {

// Plays queued _animations strictly one after another, moved on by fixed physics steps: a step picks the
// next animation, a later step plays it, and the step after it finished clears it.
class AnimationSequencer {
public:
    // The sequencer whose scene object started last; null when there is none (or it is gone).
    static std::shared_ptr<AnimationSequencer> Instance();
    static void SetInstance(const std::shared_ptr<AnimationSequencer>& sequencer);

    // OnAnimationStart is raised before queuing into an idle sequencer. Throws std::invalid_argument for
    // null.
    void EnqueueAnimation(std::shared_ptr<IAnimationProvider> newAnimation);
    bool NoMoreAnimations() const;
    void FixedStep();

    const std::shared_ptr<IAnimationProvider>& CurrentAnimation() const { return _currentAnimation; }
    common::IEvent<>& OnAnimationStart() { return _onAnimationStart; }
    // Raised once the last queued animation has finished.
    common::IEvent<>& OnAnimationStop() { return _onAnimationStop; }

private:
    static std::weak_ptr<AnimationSequencer>& InstanceSlot();

    std::deque<std::shared_ptr<IAnimationProvider>> _animations;
    std::shared_ptr<IAnimationProvider> _currentAnimation;
    common::Event<> _onAnimationStart;
    common::Event<> _onAnimationStop;
};

} // namespace ov::animation
