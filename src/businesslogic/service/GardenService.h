/*
 * Declares the service through which the garden gains bushes, either one at a time or by catching
 * up with a save. Each way has its own event, raised only when the call returns true. Records
 * handed to KeepUnknownBushes should arrive before identities or slots are asked for, because both
 * answers take them into account.
 */
#pragma once

#include "businesslogic/context/IMetaContext.h"
#include "businesslogic/service/IGardenService.h"
#include "common/event/Event.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::businesslogic {

class GardenService : public IGardenService {
public:
    // Looks up IAppContext at once and keeps its meta context.
    explicit GardenService(const std::shared_ptr<common::ILocator>& locator);

    common::IEvent<>& OnUpdateGarden() override { return _onUpdateGarden; }
    bool UpdateGarden(const data::IGardenEntity& data) override;
    common::IEvent<std::shared_ptr<data::IBushMetaData>>& OnAddNewBush() override { return _onAddNewBush; }
    bool AddNewBush(const std::shared_ptr<data::IBushMetaData>& bushMetaData) override;
    std::vector<int> GetBushPositions() const override;
    void KeepUnknownBushes(std::vector<data::SerializableBushMetaData> bushes) override;
    int NextBushEntityID() const override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    std::shared_ptr<IMetaContext> _metaContext;
    // Replaced as a whole by each KeepUnknownBushes call, never appended to.
    std::vector<data::SerializableBushMetaData> _keptBushes;
    common::Event<std::shared_ptr<data::IBushMetaData>> _onAddNewBush;
    common::Event<> _onUpdateGarden;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
