#pragma once

#include "adapter/contract/IModel.h"
#include "data/structure/OVTutorialStep.h"
#include "data/structure/OrderedMap.h"

#include <memory>
#include <optional>

namespace ov::adapter {

// The steps of one scene visit that the profile had not passed when the visit began, and which of them
// this visit has taken.
class ITutorialModel : public IModel {
public:
    using StepMap = data::OrderedMap<int, std::shared_ptr<const data::OVTutorialStep>>;

    virtual const StepMap& Steps() const = 0;
    // The current step is the first of its stage in this visit.
    virtual bool IsFirstStep() const = 0;
    // No sequence step of the current stage follows the current step, nor a follow-up of it.
    virtual bool IsLastStep() const = 0;
    // With an ID, the step under it; without, the sequence's next step: the smallest non-negative ID not
    // taken in this visit. The result becomes the current step and is taken; null when there is none.
    virtual std::shared_ptr<const data::OVTutorialStep> GetTutorialStep(std::optional<int> stepID) = 0;
};

} // namespace ov::adapter
