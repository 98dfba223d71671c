#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/tutorial/ITutorialStepModel.h"
#include "adapter/tutorial/ITutorialStepView.h"
#include "data/entity/ITutorialStepEntity.h"

#include <memory>

namespace ov::adapter {

// The presenter of one shown step; Destroy hides its views that are still visible.
class ITutorialStepAdapter : public IAdapter<ITutorialStepView, ITutorialStepModel> {
public:
    virtual std::shared_ptr<data::ITutorialStepEntity> StepEntity() const = 0;
};

} // namespace ov::adapter
