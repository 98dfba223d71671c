/*
 * Turns a tutorial step and its follow-ups into a linked chain of records. The public constructor
 * walks the steps forwards to collect and check them, then builds the records backwards, because a
 * record receives its successor at construction.
 */
#include "data/structure/OVTutorialStep.h"

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ov::data {

OVTutorialStep::OVTutorialStep(GameStage firstStage, std::shared_ptr<ITutorialStepEntity> stepEntity)
    : stage(firstStage), step(std::move(stepEntity)) {
    if (step == nullptr) {
        throw std::invalid_argument("A tutorial step record needs a step.");
    }
    // Walked iteratively, so a long chain cannot exhaust the stack and a loop is caught.
    std::vector<std::shared_ptr<ITutorialStepEntity>> followUps;
    // Holds the first step from the start, so a chain 1, 2, 1 throws on its return to 1. Steps are
    // told apart by address, not by EntityID.
    std::unordered_set<const ITutorialStepEntity*> seen{step.get()};
    for (auto next = step->NextStep(); next != nullptr; next = next->NextStep()) {
        if (!seen.insert(next.get()).second) {
            throw std::invalid_argument("The follow-up steps of tutorial step " +
                                        std::to_string(step->EntityID()) + " loop back to step " +
                                        std::to_string(next->EntityID()) + ".");
        }
        followUps.push_back(next);
    }
    std::shared_ptr<const OVTutorialStep> tail;
    // With follow-ups 2 and 3, this builds 3 with no successor, then 2 pointing to 3, and nextStep
    // becomes 2.
    for (auto it = followUps.rbegin(); it != followUps.rend(); ++it) {
        // make_shared cannot reach the private constructor, hence the plain new.
        tail = std::shared_ptr<const OVTutorialStep>(new OVTutorialStep(stage, *it, std::move(tail)));
    }
    nextStep = std::move(tail);
}

// Checks nothing and walks nothing; the loop above passes it steps already found to be non-null
// and free of loops.
OVTutorialStep::OVTutorialStep(GameStage chainStage, std::shared_ptr<ITutorialStepEntity> stepEntity,
                               std::shared_ptr<const OVTutorialStep> followUp)
    : stage(chainStage), step(std::move(stepEntity)), nextStep(std::move(followUp)) {}

} // namespace ov::data
