#pragma once

#include "businesslogic/emitter/ICounterService.h"
#include "businesslogic/emitter/IEmittingService.h"
#include "businesslogic/service/IDelayedTaskService.h"
#include "common/event/Event.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"
#include "data/structure/OVDelayRule.h"
#include "data/structure/OVDelaySetting.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace ov::businesslogic {

// A self-rescheduling chain of emission attempts, one pending at a time, until the quota is emitted or
// StopEmitting cancels it. The setting in force is a band of validly picked berries; its first rule that
// admits the berries on the bush sets the crowd limit and the spacing.
class BerryEmitterService : public IEmittingService, public common::Receiver {
public:
    // Looks nothing up yet: the counter is registered after the emitter.
    BerryEmitterService(std::vector<data::OVDelaySetting> delaySettings,
                        std::shared_ptr<common::ILocator> locator);

    common::IEvent<>& OnEmit() override { return _onEmit; }
    common::IEvent<>& OnStopEmitting() override { return _onStopEmitting; }
    void Emit() override;
    void StopEmitting() override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    std::optional<data::OVDelayRule> FindDelayRule(int activeBerriesCount);
    // Index into _delaySettings of the setting in force after this collected count.
    std::optional<std::size_t> FindDelaySettings(int collectedCount);
    // Used only when no rule has been in force yet and none admits the crowd.
    data::OVDelayRule FallbackRule() const;
    std::shared_ptr<common::ILocator> RequireLocator() const;

    common::Event<> _onEmit;
    common::Event<> _onStopEmitting;
    std::vector<data::OVDelaySetting> _delaySettings;
    std::optional<std::size_t> _currentDelaySetting;
    std::optional<data::OVDelayRule> _delayRule;
    std::shared_ptr<ICounterService> _counterService;
    std::shared_ptr<IDelayedTaskService> _delayedTaskService;
    std::weak_ptr<common::ILocator> _locator;
    int _executorID;
};

} // namespace ov::businesslogic
