/*
 * Builds the queue in the constructor, so Sequencer() is usable before Start makes that same queue
 * the shared instance.
 */
#include "main/animation/AnimationSequencerComponent.h"

namespace ov::main {

AnimationSequencerComponent::AnimationSequencerComponent()
    : _sequencer(std::make_shared<animation::AnimationSequencer>()) {}

void AnimationSequencerComponent::Start() {
    animation::AnimationSequencer::SetInstance(_sequencer);
}

void AnimationSequencerComponent::FixedUpdate() {
    _sequencer->FixedStep();
}

} // namespace ov::main
