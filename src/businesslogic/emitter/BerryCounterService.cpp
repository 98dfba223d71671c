/*
 * Derives a level's counts from two events, the emitter's OnEmit and the change of the active
 * berries. Picked berries are the exception: a caller reports them directly.
 */
#include "businesslogic/emitter/BerryCounterService.h"

#include "businesslogic/emitter/IEmittingService.h"
#include "common/event/Delegate.h"

#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

BerryCounterService::BerryCounterService(const data::IBushEntity& bushEntity,
                                         std::shared_ptr<common::ILocator> locator)
    : _berriesCountLevel(bushEntity.BerriesCountLevel()), _locator(locator) {
    if (locator == nullptr) {
        throw std::invalid_argument("BerryCounterService: the locator is null");
    }
    // The emitter and the level context are looked up right here, so both have to be in the
    // locator before this object is made.
    locator->Get<IEmittingService>()->OnEmit().Add(
        common::Action<>::Bind(this, &BerryCounterService::UpdateEmittedCount));
    _levelContext = locator->Get<ILevelContext>();
    _levelContext->ActiveBerries().OnChange().Add(
        common::Action<>::Bind(this, &BerryCounterService::UpdateActiveCount));
}

void BerryCounterService::UpdateCollectedCount(
    const std::shared_ptr<const data::IHaveValidation>& collectedItem) {
    if (collectedItem != nullptr && collectedItem->IsValid()) {
        ++_collectedCount;
    }
}

void BerryCounterService::UpdateEmittedCount() {
    ++_emittedCount;
}

void BerryCounterService::UpdateActiveCount() {
    // Reads the count afresh instead of adding or subtracting one, because the list also raises
    // OnChange when a removal found nothing.
    _activeCount = _levelContext->ActiveBerries().Count();
}

} // namespace ov::businesslogic
