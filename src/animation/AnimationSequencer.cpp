/*
 * Plays queued animations one at a time, driven by repeated FixedStep calls. Each step does at
 * most one thing: take the front of the queue, play the current animation, or clear it once
 * finished. The start and stop events bracket a busy period, not each animation.
 */
#include "animation/AnimationSequencer.h"

#include <stdexcept>

namespace ov::animation {

std::weak_ptr<AnimationSequencer>& AnimationSequencer::InstanceSlot() {
    // Holds the sequencer weakly, so registering it does not keep it alive.
    static std::weak_ptr<AnimationSequencer> instance;
    return instance;
}

std::shared_ptr<AnimationSequencer> AnimationSequencer::Instance() {
    return InstanceSlot().lock();
}

void AnimationSequencer::SetInstance(const std::shared_ptr<AnimationSequencer>& sequencer) {
    InstanceSlot() = sequencer;
}

void AnimationSequencer::EnqueueAnimation(std::shared_ptr<IAnimationProvider> newAnimation) {
    if (!newAnimation) {
        throw std::invalid_argument("AnimationSequencer: cannot queue a null animation");
    }
    // Idle means nothing queued and nothing playing: start and stop then come in pairs.
    if (NoMoreAnimations()) {
        _onAnimationStart.Invoke();
    }
    _animations.push_back(std::move(newAnimation));
}

bool AnimationSequencer::NoMoreAnimations() const {
    return _animations.empty() && !_currentAnimation;
}

// Two animations that finish inside Play take six steps: pick, play and clear for each, with the
// stop event on step six.
void AnimationSequencer::FixedStep() {
    if (!_currentAnimation) {
        if (!_animations.empty()) {
            _currentAnimation = _animations.front();
            _animations.pop_front();
        }
        return;
    }
    if (_currentAnimation->IsFinished()) {
        _currentAnimation.reset();
        if (_animations.empty()) {
            _onAnimationStop.Invoke();
        }
        return;
    }
    if (!_currentAnimation->IsStarted()) {
        _currentAnimation->Play();
    }
}

} // namespace ov::animation
