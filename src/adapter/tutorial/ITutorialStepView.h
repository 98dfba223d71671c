#pragma once

#include "adapter/contract/IView.h"
#include "common/locator/ILocator.h"
#include "data/entity/IHideable.h"
#include "data/entity/IPrivatelyDestroyable.h"
#include "data/entity/IShowable.h"

#include <memory>

namespace ov::adapter {

// One view of a tutorial step: a speech, a hand, a cut-out zone, a message or the recipe-card hint. Views
// that react to the trigger bus also implement data::ITriggerListener.
class ITutorialStepView : public IView,
                          public virtual data::IShowable,
                          public virtual data::IHideable,
                          public virtual data::IPrivatelyDestroyable {
public:
    // Called each time the view is given to a step (a reused view too).
    virtual void Init(std::shared_ptr<common::ILocator> locator, bool isFirstStep, bool isLastStep) = 0;
};

} // namespace ov::adapter
