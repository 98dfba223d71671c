#pragma once

#include "adapter/tutorial/ITutorialModelFactory.h"
#include "common/locator/ILocator.h"

#include <memory>
#include <vector>

namespace ov::adapter {

class TutorialModelFactory final : public ITutorialModelFactory {
public:
    // The profile service is looked up at each Create: the factory outlives scene visits.
    explicit TutorialModelFactory(const std::shared_ptr<common::ILocator>& locator);

    std::shared_ptr<ITutorialModel> Create(std::shared_ptr<data::ITutorialEntity> data) override;

private:
    ITutorialModel::StepMap GetStep2StepData(data::ITutorialEntity& tutorial) const;

    std::weak_ptr<common::ILocator> _locator;
    std::vector<int> _passedSteps;
};

} // namespace ov::adapter
