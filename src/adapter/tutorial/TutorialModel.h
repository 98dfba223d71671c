/*
 * Keeps the steps of one visit together with the current step, the one before it and the IDs
 * already taken, which decide what comes next.
 */
#pragma once

#include "adapter/tutorial/ITutorialModel.h"

#include <set>

namespace ov::adapter {

class TutorialModel final : public ITutorialModel {
public:
    explicit TutorialModel(StepMap steps);

    const StepMap& Steps() const override { return _steps; }
    bool IsFirstStep() const override;
    bool IsLastStep() const override;
    std::shared_ptr<const data::OVTutorialStep> GetTutorialStep(std::optional<int> stepID) override;

private:
    std::shared_ptr<const data::OVTutorialStep> GetNextStep(std::optional<int> stepID) const;

    std::shared_ptr<const data::OVTutorialStep> _tutorialStep;
    StepMap _steps;
    std::set<int> _passedStepIDs;
    // Null also once a stage's last step has been left.
    std::shared_ptr<const data::OVTutorialStep> _prevStep;
};

} // namespace ov::adapter
