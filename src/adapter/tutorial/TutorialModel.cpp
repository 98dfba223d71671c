/*
 * Hands out tutorial steps and remembers which were taken. GetTutorialStep moves the current step
 * on, and IsFirstStep and IsLastStep then compare stages around it.
 */
#include "adapter/tutorial/TutorialModel.h"

#include <limits>
#include <utility>

namespace ov::adapter {

TutorialModel::TutorialModel(StepMap steps) : _steps(std::move(steps)) {}

std::shared_ptr<const data::OVTutorialStep> TutorialModel::GetNextStep(std::optional<int> stepID) const {
    if (stepID.has_value()) {
        const auto* found = _steps.Find(*stepID);
        return found == nullptr ? nullptr : *found;
    }
    int candidate = std::numeric_limits<int>::max();
    for (const auto& [id, step] : _steps) {
        // Negative IDs are skipped, so those steps are reached only by ID. With IDs -1, 3 and 5
        // and 3 taken, the result is 5.
        if (id >= 0 && id < candidate && _passedStepIDs.count(id) == 0) {
            candidate = id;
        }
    }
    const auto* found = _steps.Find(candidate);
    return found == nullptr || _passedStepIDs.count(candidate) != 0 ? nullptr : *found;
}

std::shared_ptr<const data::OVTutorialStep> TutorialModel::GetTutorialStep(std::optional<int> stepID) {
    // Evaluated before _tutorialStep changes, as IsLastStep looks at the old step. After a stage's
    // last step this is null, so the next one counts as first.
    _prevStep = IsLastStep() ? nullptr : _tutorialStep;
    _tutorialStep = GetNextStep(stepID);
    if (_tutorialStep == nullptr) {
        return nullptr;
    }
    _passedStepIDs.insert(_tutorialStep->step->EntityID());
    return _tutorialStep;
}

bool TutorialModel::IsFirstStep() const {
    return _prevStep == nullptr || _tutorialStep == nullptr || _prevStep->stage != _tutorialStep->stage;
}

bool TutorialModel::IsLastStep() const {
    const auto next = GetNextStep(std::nullopt);
    if (next != nullptr && _tutorialStep != nullptr) {
        return next->stage != _tutorialStep->stage;
    }
    if (next != nullptr) {
        return false;
    }
    if (_tutorialStep == nullptr) {
        return true;
    }
    // With the sequence used up, only a follow-up in the same stage keeps the step from being
    // last.
    return _tutorialStep->nextStep == nullptr || _tutorialStep->nextStep->stage != _tutorialStep->stage;
}

} // namespace ov::adapter
