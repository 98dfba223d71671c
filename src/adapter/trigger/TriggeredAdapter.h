#pragma once

#include "businesslogic/trigger/ITriggerService.h"
#include "businesslogic/trigger/OVTrigger.h"
#include "common/event/Delegate.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"
#include "data/enums/TriggerType.h"

#include <memory>
#include <utility>
#include <vector>

namespace ov::adapter {

// Base of the full-screen window presenters: turns its view's show and hide events into triggers. A
// subclass that also implements IAdapter<TView, TModel> answers View() with TriggeredAdapter::View().
template <typename TView> class TriggeredAdapter : public common::Receiver {
public:
    virtual ~TriggeredAdapter() = default;

    std::shared_ptr<TView> View() const { return _view; }

protected:
    explicit TriggeredAdapter(std::shared_ptr<common::ILocator> locator) : _locator(std::move(locator)) {}

    // A present view gets both handlers where it offers the events; an absent one takes them off the
    // current view. Writing a second view leaves the first one subscribed.
    void SetView(std::shared_ptr<TView> view) {
        if (view != nullptr) {
            SetTriggers(dynamic_cast<data::IShowable*>(view.get()));
            SetTriggers(dynamic_cast<data::IHideable*>(view.get()));
        } else if (_view != nullptr) {
            RemoveTriggers(dynamic_cast<data::IShowable*>(_view.get()));
            RemoveTriggers(dynamic_cast<data::IHideable*>(_view.get()));
        }
        _view = std::move(view);
    }

    // Read afresh on every raise; subclasses copy the base list and append their own types.
    virtual std::vector<data::TriggerType> ShowTriggerTypes() const {
        return {data::TriggerType::ON_SHOW_FULLSCREEN};
    }
    virtual std::vector<data::TriggerType> HideTriggerTypes() const {
        return {data::TriggerType::ON_CLOSE_FULLSCREEN};
    }

    void SetTriggers(data::IShowable* showable) {
        if (showable != nullptr) {
            showable->OnShow().Add(ShowHandler());
        }
    }

    void SetTriggers(data::IHideable* hideable) {
        if (hideable != nullptr) {
            hideable->OnHide().Add(HideHandler());
        }
    }

    void RemoveTriggers(data::IShowable* showable) {
        if (showable != nullptr) {
            showable->OnShow().Remove(ShowHandler());
        }
    }

    void RemoveTriggers(data::IHideable* hideable) {
        if (hideable != nullptr) {
            hideable->OnHide().Remove(HideHandler());
        }
    }

    void OnShowTriggers() { RaiseTriggers(ShowTriggerTypes()); }
    void OnHideTriggers() { RaiseTriggers(HideTriggerTypes()); }

    // The bus is looked up on every raise; without one (no tutorial services) nothing is raised.
    void RaiseTriggers(const std::vector<data::TriggerType>& triggerTypes) {
        const auto triggerService = _locator->template Get<businesslogic::ITriggerService>();
        if (triggerService == nullptr) {
            return;
        }
        for (const data::TriggerType type : triggerTypes) {
            triggerService->RaiseTrigger(businesslogic::OVTrigger(type));
        }
    }

    std::shared_ptr<common::ILocator> _locator;
    std::shared_ptr<TView> _view;

private:
    // Bound to (this, member): a handler made again later matches the earlier subscription.
    common::Action<> ShowHandler() { return common::Action<>::Bind(this, &TriggeredAdapter::OnShowTriggers); }
    common::Action<> HideHandler() { return common::Action<>::Bind(this, &TriggeredAdapter::OnHideTriggers); }
};

} // namespace ov::adapter
