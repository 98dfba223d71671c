/*
 * Works out regrowth times and berry counts from a bush's per-berry time, its berry counts and the
 * one stored moment at which it is full again. Playing a level moves that moment later, and the
 * count of berries left is derived from it on demand, so no berry count is stored or updated here.
 * The arithmetic methods reach the bush asset through Bush, which throws when there is none.
 */
#include "businesslogic/service/BushService.h"

#include <algorithm>
#include <stdexcept>

namespace ov::businesslogic {

BushService::BushService(const std::shared_ptr<common::ILocator>& locator)
    : _appContext(locator->Get<IAppContext>()), _metaContext(_appContext->GetMetaContext()),
      _dateTimeService(locator->Get<IDateTimeService>()), _debugService(locator->Get<IDebugService>()),
      _locator(locator) {}

const data::IBushEntity& BushService::Bush(const data::IBushMetaData& bushMetaData) {
    const auto bush = bushMetaData.BushEntity();
    if (bush == nullptr) {
        throw std::invalid_argument("BushService: the planted bush has no bush asset");
    }
    // The reference does not own the bush, so the meta data or another owner must keep it alive
    // while it is used.
    return *bush;
}

void BushService::RecalculateRestoringTime(data::IBushMetaData& bushMetaData) {
    const double remaining =
        _dateTimeService->GetCurrentTimeDifferenceInSeconds(bushMetaData.RestoringTime());
    // A moment already past counts as nothing pending, so old idle time gives no credit. At 10 s
    // per berry and 5 berries per level, 20 s pending gives 70 s from now, while a moment 300 s
    // ago gives 50 s.
    const double seconds = std::max(0.0, remaining) + GetValidRestoringTimeToPlayLevel(bushMetaData);
    bushMetaData.SetRestoringTime(_dateTimeService->GetCurrentTimePlusSecondsPeriod(seconds));
}

int BushService::GetBerryCountLeft(const data::IBushMetaData& bushMetaData, double timePeriod) const {
    const data::IBushEntity& bush = Bush(bushMetaData);
    // NaN fails the comparison and falls back to the stored moment too.
    const double remaining =
        timePeriod > 0.0 ? timePeriod
                         : _dateTimeService->GetCurrentTimeDifferenceInSeconds(bushMetaData.RestoringTime());
    const double total = bush.BerriesCountTotal();
    const double period = bush.BerryRestoringTimeInSeconds();
    // A berry that takes no time to regrow is always there; dividing by it would give no number at all.
    const double missing = period > 0.0 ? std::clamp(remaining / period, 0.0, total) : 0.0;
    // The cast drops the fraction, so a partly regrown berry is not counted: 20 berries at 60 s
    // each with 90 s remaining miss 1.5, and 18.5 becomes 18.
    return static_cast<int>(total - missing);
}

float BushService::GetValidRestoringTimeToPlayLevel(const data::IBushMetaData& bushMetaData) const {
    const data::IBushEntity& bush = Bush(bushMetaData);
    return bush.BerryRestoringTimeInSeconds() * static_cast<float>(bush.BerriesCountLevel());
}

float BushService::GetRestoringForBerriesNumber(const data::IBushMetaData& bushMetaData,
                                                int berriesNumber) const {
    // The number is not checked: 0 gives 0 s, and a negative one gives a negative time.
    return Bush(bushMetaData).BerryRestoringTimeInSeconds() * static_cast<float>(berriesNumber);
}

float BushService::GetTotalRestoringTime(const data::IBushMetaData& bushMetaData) const {
    const data::IBushEntity& bush = Bush(bushMetaData);
    return bush.BerryRestoringTimeInSeconds() * static_cast<float>(bush.BerriesCountTotal());
}

std::vector<std::shared_ptr<data::IBushMetaData>> BushService::GetGardenBushesMetaData() const {
    std::vector<std::shared_ptr<data::IBushMetaData>> bushes;
    for (const auto& entry : _metaContext->Garden()->BushesMetaData()) {
        // Copies the pointer only, so changes made through the returned list reach the garden's
        // own bushes.
        bushes.push_back(entry.second);
    }
    return bushes;
}

} // namespace ov::businesslogic
