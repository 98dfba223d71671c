#pragma once

#include "businesslogic/context/IAppContext.h"
#include "common/event/Event.h"
#include "common/event/Receiver.h"

namespace ov::businesslogic {

class AppContext : public IAppContext, public common::Receiver {
public:
    // Subscribes to the meta context's OnChanged at once, so made right after the meta context it is that
    // event's first subscriber and re-raises before anyone else hears of the change.
    explicit AppContext(std::shared_ptr<IMetaContext> metaContext);

    common::IEvent<>& OnChanged() override { return _onChanged; }
    std::shared_ptr<IMetaContext> GetMetaContext() const override { return _metaContext; }
    std::shared_ptr<data::IBushMetaData> CurrentBush() const override { return _currentBush; }
    const std::vector<CacheItem>& CacheItems() const override { return _cacheItems; }
    void UpdateCache(CacheItem cacheItem) override;
    void UpdateSelectedBush(std::shared_ptr<data::IBushMetaData> bushMetaData) override;

private:
    void OnMetaContextChanged();

    std::shared_ptr<IMetaContext> _metaContext;
    std::vector<CacheItem> _cacheItems;
    std::shared_ptr<data::IBushMetaData> _currentBush;
    common::Event<> _onChanged;
};

} // namespace ov::businesslogic
