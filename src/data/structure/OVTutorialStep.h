#pragma once

#include "data/entity/ITutorialStepEntity.h"
#include "data/enums/GameStage.h"

#include <memory>

namespace ov::data {

// A tutorial step with its stage. The follow-up steps of the step become a chain of records that all
// carry the stage of the first.
struct OVTutorialStep {
    GameStage stage;
    std::shared_ptr<ITutorialStepEntity> step;
    // Null when the step has no follow-up.
    std::shared_ptr<const OVTutorialStep> nextStep;

    // A null step, or a chain of follow-ups that comes back to a step already in it, throws
    // std::invalid_argument: such content would otherwise never finish building.
    OVTutorialStep(GameStage firstStage, std::shared_ptr<ITutorialStepEntity> stepEntity);

private:
    OVTutorialStep(GameStage chainStage, std::shared_ptr<ITutorialStepEntity> stepEntity,
                   std::shared_ptr<const OVTutorialStep> followUp);
};

} // namespace ov::data
