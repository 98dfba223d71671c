#pragma once

#include "animation/AnimationSequencer.h"
#include "engine/core/Component.h"

#include <memory>

namespace ov::main {

// Puts the animation queue on a scene object: it becomes the queue's Instance when the object starts and
// moves the queue on every fixed physics step.
class AnimationSequencerComponent : public engine::Component {
public:
    AnimationSequencerComponent();

    animation::AnimationSequencer& Sequencer() const { return *_sequencer; }

    void Start() override;
    void FixedUpdate() override;

private:
    std::shared_ptr<animation::AnimationSequencer> _sequencer;
};

} // namespace ov::main
