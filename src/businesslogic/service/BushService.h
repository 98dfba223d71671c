/*
 * Declares the regrowth calculator for bushes. It keeps no regrowth state of its own: callers pass
 * in the meta data to read or change, and only the garden listing goes to the meta context. The
 * services it needs are looked up once, at construction, and stay shared from then on.
 */
#pragma once

#include "businesslogic/context/IAppContext.h"
#include "businesslogic/debug/IDebugService.h"
#include "businesslogic/service/IBushService.h"
#include "businesslogic/service/IDateTimeService.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::businesslogic {

class BushService : public IBushService {
public:
    // Looks up IAppContext, IDateTimeService and IDebugService at once.
    explicit BushService(const std::shared_ptr<common::ILocator>& locator);

    void RecalculateRestoringTime(data::IBushMetaData& bushMetaData) override;
    int GetBerryCountLeft(const data::IBushMetaData& bushMetaData, double timePeriod) const override;
    float GetValidRestoringTimeToPlayLevel(const data::IBushMetaData& bushMetaData) const override;
    float GetRestoringForBerriesNumber(const data::IBushMetaData& bushMetaData,
                                       int berriesNumber) const override;
    float GetTotalRestoringTime(const data::IBushMetaData& bushMetaData) const override;
    std::vector<std::shared_ptr<data::IBushMetaData>> GetGardenBushesMetaData() const override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    // Static because it needs only the meta data; throws std::invalid_argument when that has no
    // bush asset.
    static const data::IBushEntity& Bush(const data::IBushMetaData& bushMetaData);

    // Must stay declared before _metaContext: members are initialized in declaration order, and
    // the constructor reads the meta context through this pointer.
    std::shared_ptr<IAppContext> _appContext;
    std::shared_ptr<IMetaContext> _metaContext;
    std::shared_ptr<IDateTimeService> _dateTimeService;
    std::shared_ptr<IDebugService> _debugService;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
