#pragma once

#include "businesslogic/context/ILevelContext.h"
#include "businesslogic/emitter/ICounterService.h"
#include "common/event/Receiver.h"
#include "common/locator/ILocator.h"
#include "data/entity/IBushEntity.h"

#include <memory>

namespace ov::businesslogic {

// Its handlers run before any later subscriber, so the level's own watchers read fresh numbers.
class BerryCounterService : public ICounterService, public common::Receiver {
public:
    // Subscribes to the emitter's OnEmit (IEmittingService must be registered already) and to the level
    // context's ActiveBerries.
    BerryCounterService(const data::IBushEntity& bushEntity, std::shared_ptr<common::ILocator> locator);

    // The quota counts as emitted only on the exact number: a quota of 0 is obtained from the start.
    bool IsTotalCountObtained() const override { return _emittedCount == _berriesCountLevel; }
    int ActiveCount() const override { return _activeCount; }
    int CollectedCount() const override { return _collectedCount; }
    int EmittedCount() const override { return _emittedCount; }
    int TotalCount() const override { return _berriesCountLevel; }
    void UpdateCollectedCount(const std::shared_ptr<const data::IHaveValidation>& collectedItem) override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    void UpdateEmittedCount();
    void UpdateActiveCount();

    int _activeCount = 0;
    int _emittedCount = 0;
    int _berriesCountLevel;
    int _collectedCount = 0;
    std::shared_ptr<ILevelContext> _levelContext;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
