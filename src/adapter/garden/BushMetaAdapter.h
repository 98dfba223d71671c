#pragma once

#include "adapter/garden/IBushMetaAdapter.h"
#include "businesslogic/service/IBushService.h"
#include "businesslogic/service/IDateTimeService.h"
#include "businesslogic/service/ITimerService.h"
#include "common/event/Delegate.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"
#include "data/entity/IBushMetaData.h"

#include <memory>

namespace ov::adapter {

// A planted bush in the garden. While it regrows, a one-second timer recomputes the time left from the
// stored RestoringTime and the wall clock and updates the berries left; the stored moment moves only when a
// level ends or the advertisement shortcut pays.
class BushMetaAdapter final : public IBushMetaAdapter, public common::Receiver {
public:
    static constexpr double TIMER_PERIOD = 1.0;

    BushMetaAdapter(const std::shared_ptr<data::IBushMetaData>& bushMetaData,
                    std::shared_ptr<IGardenView> parent, std::shared_ptr<common::ILocator> locator,
                    common::Action<std::shared_ptr<IBushMetaModel>> onClick);

    std::shared_ptr<IBushMetaView> View() const override { return _view; }
    std::shared_ptr<IBushMetaModel> Model() const override { return _model; }
    // A view that arrives later is left alone.
    void Destroy() override;

private:
    void OnViewCreated(const std::shared_ptr<IBushMetaView>& view);
    void StartBushTimers();
    void Tick();
    // Tells the view whether the bush is playable now.
    void ShowPlayable();
    // Pulls the stored moment `period` seconds earlier (0 leaves it), recomputes the time left and the
    // berries, and reports `diff` as the time until playable.
    void UpdateTimer(double period, double diff);
    // The rewarded-advertisement shortcut: one advertisement's worth of berries regrows at once.
    void ResetBushTimer();
    // Seconds until the stored moment, from the wall clock.
    double Remaining() const;

    std::shared_ptr<common::ILocator> _locator;
    std::shared_ptr<businesslogic::IDateTimeService> _dateTimeService;
    std::shared_ptr<businesslogic::IBushService> _bushService;
    std::shared_ptr<businesslogic::ITimerService> _timerService;
    std::shared_ptr<IBushMetaView> _view;
    std::shared_ptr<IBushMetaModel> _model;
    std::shared_ptr<IGardenView> _parent;
    common::Action<std::shared_ptr<IBushMetaModel>> _onClick;
    double _restoringTimeDiff = 0.0;
    int _id;
    float _validRestoringTimeToPlayLevel;
    float _totalRestoringTime;
    bool _isDestroyed = false;
};

} // namespace ov::adapter
