#pragma once

#include "common/event/IEvent.h"
#include "common/locator/IService.h"
#include "data/entity/IBushMetaData.h"
#include "data/entity/IGardenEntity.h"
#include "data/structure/SerializableBushMetaData.h"

#include <memory>
#include <vector>

namespace ov::businesslogic {

// The planted bushes of the meta context's garden. Bushes are only ever added.
class IGardenService : public virtual common::IService {
public:
    virtual common::IEvent<>& OnUpdateGarden() = 0;
    // Copies the saved bushes whose identities are missing, but only while the context holds fewer bushes
    // than the save; raises OnUpdateGarden when it copied.
    virtual bool UpdateGarden(const data::IGardenEntity& data) = 0;
    virtual common::IEvent<std::shared_ptr<data::IBushMetaData>>& OnAddNewBush() = 0;
    // False (and nothing changes) for a null meta data or one without a bush asset.
    virtual bool AddNewBush(const std::shared_ptr<data::IBushMetaData>& bushMetaData) = 0;
    // The slots in use, in map order; slots of saved bushes the content lacks come last.
    virtual std::vector<int> GetBushPositions() const = 0;
    // Saved bushes the content lacks: the save writes them back, so they keep their identity and slot.
    virtual void KeepUnknownBushes(std::vector<data::SerializableBushMetaData> bushes) = 0;
    // An EntityID that neither a planted nor a kept bush holds.
    virtual int NextBushEntityID() const = 0;
};

} // namespace ov::businesslogic
