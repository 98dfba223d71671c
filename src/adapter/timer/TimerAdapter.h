#pragma once

#include "adapter/contract/IAdapter.h"
#include "adapter/timer/ITimerModel.h"
#include "adapter/timer/ITimerView.h"
#include "businesslogic/service/IDateTimeService.h"
#include "businesslogic/service/ITimerService.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"
#include "data/entity/impl/RuntimeIdentity.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace ov::adapter {

// A countdown shown on a view, towards the model's stored moment. Every tick recomputes the time left from
// that moment and the wall clock, so a shifted clock shows at the next tick and the stored moment is never
// moved by the countdown itself.
template <typename ViewType, typename ModelType>
class TimerAdapter : public virtual IAdapter<ViewType, ModelType>, public common::Receiver {
public:
    static constexpr const char* TIMER_FORMAT = "mm\\:ss";

    explicit TimerAdapter(std::shared_ptr<common::ILocator> locator)
        : _locator(std::move(locator)), _dateTimeService(_locator->Get<businesslogic::IDateTimeService>()),
          _timerService(_locator->Get<businesslogic::ITimerService>()), _id(data::RuntimeIdentity::Of(this)) {
    }

    virtual double TimerPeriod() const { return 1.0; }
    virtual float ValidRestoringTime() const = 0;
    virtual float TotalRestoringTime() const = 0;

    virtual void StartTimer() {
        const auto model = this->Model();
        _restoringTimeDiff = Remaining(model->RestoringTime());
        model->SetRestoringTimeDiff(CalculateTimeDifference(ValidRestoringTime()));
        if (_restoringTimeDiff <= 0.0) {
            return;
        }
        model->OnUpdateRestoringTime().Add(
            common::Action<double>::Bind(this, &TimerAdapter::UpdateRestoringTime));
        _timerService->LaunchEveryTimePeriod(static_cast<float>(TimerPeriod()),
                                             common::Action<>::Bind(this, &TimerAdapter::Tick), _id);
    }

    // Pulls the stored moment `period` seconds earlier (0 leaves it), recomputes the time left and reports
    // `diff` to the model's listeners.
    virtual void UpdateTimer(double period, double diff) {
        const auto model = this->Model();
        const common::DateTime moment =
            period > 0.0 ? _dateTimeService->SubtractSeconds(model->RestoringTime(), period)
                         : model->RestoringTime();
        _restoringTimeDiff = Remaining(moment);
        if (_restoringTimeDiff <= 0.0) {
            _timerService->DestroyTimerByExecutor(_id);
        }
        model->UpdateRestoringTime(moment, diff);
    }

    virtual void ResetTimer() {}

    virtual double CalculateTimeDifference(float time) const {
        return _restoringTimeDiff + (static_cast<double>(time) - static_cast<double>(TotalRestoringTime()));
    }

    virtual void UpdateRestoringTime(double timerData) {
        const auto view = this->View();
        if (timerData <= 0.0) {
            if (view != nullptr) {
                view->UpdateTimer(std::nullopt);
            }
            this->Model()->OnUpdateRestoringTime().Remove(
                common::Action<double>::Bind(this, &TimerAdapter::UpdateRestoringTime));
            return;
        }
        if (view != nullptr) {
            view->UpdateTimer(_dateTimeService->GetFormattedString(timerData, TIMER_FORMAT));
        }
    }

    void Destroy() override { _locator->Get<businesslogic::ITimerService>()->DestroyTimerByExecutor(_id); }

private:
    // Whole seconds, rounded up: a tick lands a frame after its second and must not read a second short.
    double Remaining(common::DateTime moment) const {
        return std::ceil(_dateTimeService->GetCurrentTimeDifferenceInSeconds(moment));
    }

    void Tick() {
        _restoringTimeDiff = Remaining(this->Model()->RestoringTime());
        UpdateTimer(0.0, CalculateTimeDifference(ValidRestoringTime()));
    }

    std::shared_ptr<common::ILocator> _locator;
    std::shared_ptr<businesslogic::IDateTimeService> _dateTimeService;
    std::shared_ptr<businesslogic::ITimerService> _timerService;
    double _restoringTimeDiff = 0.0;
    int _id;
};

} // namespace ov::adapter
