#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/tutorial/ITutorialModel.h"
#include "adapter/tutorial/ITutorialStepView.h"
#include "common/event/Delegate.h"

namespace ov::adapter {

// The tutorial of one scene visit and one stage.
class ITutorialAdapter : public IAdapter<ITutorialStepView, ITutorialModel> {
public:
    // Shows the sequence's next step; false when the tutorial is passed or that step cannot be shown here.
    // onEndAction runs when the sequence ends after a dismissed speech.
    virtual bool StartTutorial(common::Action<> onStartAction, common::Action<> onEndAction) = 0;
    // Hides the steps on screen; the bindings to the trigger bus stay.
    virtual void StopTutorial() = 0;
};

} // namespace ov::adapter
