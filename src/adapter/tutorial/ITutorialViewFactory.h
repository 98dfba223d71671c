#pragma once

#include "adapter/contract/IViewFactory.h"
#include "adapter/tutorial/ITutorialStepView.h"
#include "data/entity/ITutorialStepEntity.h"
#include "data/structure/OVVector3.h"

#include <memory>

namespace ov::adapter {

// Creates a step's views from its templates, reusing one object per template, and places them.
class ITutorialViewFactory : public IViewFactory<ITutorialStepView, data::ITutorialStepEntity> {
public:
    // The step's authored point, else the world position of the object with its tag, else the origin.
    virtual data::OVVector3 GetFocusPosition(const data::ITutorialStepEntity& data) const = 0;
    // False when the view cannot look at a target or the step names none that exists.
    virtual bool SetViewTarget(ITutorialStepView& view, const data::ITutorialStepEntity& data) const = 0;
};

} // namespace ov::adapter
