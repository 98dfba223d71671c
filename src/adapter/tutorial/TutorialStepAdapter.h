#pragma once

#include "adapter/tutorial/ITutorialStepAdapter.h"
#include "adapter/tutorial/ITutorialViewFactory.h"
#include "common/event/Delegate.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"

#include <memory>
#include <vector>

namespace ov::adapter {

// Shows every view of one step as the view factory reports it: initialised, placed at the step's focus,
// its triggers on the bus until it hides.
class TutorialStepAdapter : public virtual ITutorialStepAdapter,
                            public common::Receiver,
                            public std::enable_shared_from_this<TutorialStepAdapter> {
public:
    TutorialStepAdapter(std::shared_ptr<common::ILocator> locator,
                        std::shared_ptr<data::ITutorialStepEntity> data, bool isFirstStep, bool isLastStep);

    // Asks the factory for the views; a view the factory holds already is shown before this returns.
    // Separate from the constructor so a subclass's InitView runs for such a view too. A view that arrives
    // after Destroy is still shown: a follow-up's hand outlives the sequence stopping right after it.
    void CreateViews();

    std::shared_ptr<ITutorialStepView> View() const override {
        return _views.empty() ? nullptr : _views.front();
    }
    std::shared_ptr<ITutorialStepModel> Model() const override { return nullptr; }
    std::shared_ptr<data::ITutorialStepEntity> StepEntity() const override { return _stepEntity; }
    void Destroy() override;

protected:
    virtual void InitView(const std::shared_ptr<ITutorialStepView>& view);
    virtual void ShowView(ITutorialStepView& view);

    std::shared_ptr<common::ILocator> _locator;

private:
    // The handlers this presenter put on one of its views, taken off again in Destroy.
    struct Subscription {
        std::shared_ptr<ITutorialStepView> view;
        common::Action<> onHide;
        common::Action<> onDestroy;
    };

    void OnViewCreated(std::shared_ptr<ITutorialStepView> view);

    std::shared_ptr<data::ITutorialStepEntity> _stepEntity;
    std::vector<std::shared_ptr<ITutorialStepView>> _views;
    std::vector<Subscription> _subscriptions;
    bool _isFirstStep;
    bool _isLastStep;
};

} // namespace ov::adapter
