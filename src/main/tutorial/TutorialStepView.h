#pragma once

#include "adapter/tutorial/ITutorialStepView.h"
#include "common/event/Event.h"
#include "data/entity/IOVTrigger.h"
#include "data/entity/ITriggerListener.h"
#include "main/i18n/I18nReaderView.h"

#include <memory>
#include <optional>
#include <vector>

namespace ov::main {

// Base of the tutorial's step views. Shown by activating its object, hidden by deactivating it; it hides
// on ON_NEXT_STEP unless a subclass has triggers of its own.
class TutorialStepView : public I18nReaderView,
                         public virtual adapter::ITutorialStepView,
                         public virtual data::ITriggerListener {
public:
    // The kind the automation reports: "speech", "hand", "cutout", "message" or "recipeHint".
    virtual const char* Kind() const = 0;

    void Init(std::shared_ptr<common::ILocator> locator, bool isFirstStep, bool isLastStep) override;
    void Show() override;
    void Hide() override;
    // What a full-screen window opening does to the view.
    virtual void HideOnClick();
    bool IsHidden() const override;
    common::IEvent<>& OnShow() override { return _onShow; }
    common::IEvent<>& OnHide() override { return _onHide; }
    common::IEvent<>& OnDestroyEvent() override { return _onDestroyEvent; }
    std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> Triggers() override;

    // Holds back taps outside a hole it cuts.
    virtual bool IsBlocking() const { return false; }
    bool IsFirstStep() const { return _isFirstStep; }
    bool IsLastStep() const { return _isLastStep; }

    void OnDestroy() override;

protected:
    virtual void DeactivateObject();

    std::shared_ptr<common::ILocator> _locator;
    bool _isFirstStep = false;
    bool _isLastStep = false;
    std::optional<std::vector<std::shared_ptr<data::IOVTrigger>>> _triggers;

private:
    common::Event<> _onShow;
    common::Event<> _onHide;
    common::Event<> _onDestroyEvent;
};

} // namespace ov::main
