#pragma once

#include "adapter/garden/IBushCardAdapter.h"
#include "businesslogic/service/IDateTimeService.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::adapter {

// Drives the scene's one bush card for the bush tapped last: its pictures and berries, and either the play
// button or the time until the bush holds a level's worth of berries.
class BushCardAdapter final : public IBushCardAdapter, public common::Receiver {
public:
    static constexpr const char* TIMER_FORMAT = "mm\\:ss";

    BushCardAdapter(std::shared_ptr<IBushMetaModel> bush, std::shared_ptr<common::ILocator> locator);

    std::shared_ptr<IBushCardView> View() const override { return _view; }
    std::shared_ptr<IBushMetaModel> Model() const override { return _model; }
    // The card outlives no scene but is re-targeted rather than destroyed.
    void Destroy() override {}

    void UpdateCard(std::shared_ptr<IBushMetaModel> bush) override;
    void ShowCard() override;
    void CloseCard() override;

private:
    void Play();
    void UpdateRestoringTime(double timerData);
    void UpdateBerriesLeft(int count);
    void Unsubscribe();

    std::shared_ptr<common::ILocator> _locator;
    std::shared_ptr<IBushCardView> _view;
    std::shared_ptr<IBushMetaModel> _model;
    std::shared_ptr<businesslogic::IDateTimeService> _dateTimeService;
};

} // namespace ov::adapter
