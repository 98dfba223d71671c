/*
 * Builds a tutorial model from the steps the profile has not passed. Create copies the passed IDs
 * into _passedSteps, and GetStep2StepData then removes them from the full step map, so the copy
 * must come first.
 */
#include "adapter/tutorial/TutorialModelFactory.h"

#include "adapter/tutorial/TutorialModel.h"
#include "businesslogic/profile/IPlayerProfileService.h"

#include <stdexcept>

namespace ov::adapter {

TutorialModelFactory::TutorialModelFactory(const std::shared_ptr<common::ILocator>& locator)
    : _locator(locator) {}

std::shared_ptr<ITutorialModel> TutorialModelFactory::Create(std::shared_ptr<data::ITutorialEntity> data) {
    if (data == nullptr) {
        throw std::invalid_argument("TutorialModelFactory: no tutorial settings");
    }
    // The locator is held weakly, so this factory does not keep it alive.
    const auto locator = _locator.lock();
    if (locator == nullptr) {
        throw std::logic_error("TutorialModelFactory: the application locator is gone");
    }
    const auto passed =
        locator->Get<businesslogic::IPlayerProfileService>()->PlayerProfile()->TutorialPassedSteps();
    _passedSteps = passed == nullptr ? std::vector<int>() : *passed;
    return std::make_shared<TutorialModel>(GetStep2StepData(*data));
}

ITutorialModel::StepMap TutorialModelFactory::GetStep2StepData(data::ITutorialEntity& tutorial) const {
    ITutorialModel::StepMap steps;
    for (const auto& [id, step] : tutorial.Steps()) {
        // Each step is copied into its own shared object, independent of the tutorial's map.
        steps.Add(id, std::make_shared<const data::OVTutorialStep>(step));
    }
    // With steps 0, 1 and 2 and 0 passed, the model gets 1 and 2.
    for (const int id : _passedSteps) {
        steps.Remove(id);
    }
    return steps;
}

} // namespace ov::adapter
