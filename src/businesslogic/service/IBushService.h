#pragma once

#include "common/locator/IService.h"
#include "data/entity/IBushMetaData.h"

#include <memory>
#include <vector>

namespace ov::businesslogic {

// Regrowth arithmetic. A bush's whole regrowth state is its RestoringTime: the UTC moment it is full.
class IBushService : public virtual common::IService {
public:
    // A played level costs one level's worth of regrowth, added after whatever is still pending.
    virtual void RecalculateRestoringTime(data::IBushMetaData& bushMetaData) = 0;
    // With timePeriod > 0 it stands for the remaining seconds; otherwise the stored moment is used.
    virtual int GetBerryCountLeft(const data::IBushMetaData& bushMetaData, double timePeriod) const = 0;
    virtual float GetValidRestoringTimeToPlayLevel(const data::IBushMetaData& bushMetaData) const = 0;
    virtual float GetRestoringForBerriesNumber(const data::IBushMetaData& bushMetaData,
                                               int berriesNumber) const = 0;
    virtual float GetTotalRestoringTime(const data::IBushMetaData& bushMetaData) const = 0;
    // The meta context's garden, in map order.
    virtual std::vector<std::shared_ptr<data::IBushMetaData>> GetGardenBushesMetaData() const = 0;
};

} // namespace ov::businesslogic
