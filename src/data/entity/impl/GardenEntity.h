#pragma once

#include "data/entity/IGardenEntity.h"

#include <memory>
#include <vector>

namespace ov::data {

// The planted bushes, keyed by their EntityID; the garden service fills the map in place.
class GardenEntity : public IGardenEntity {
public:
    GardenEntity();
    // Each bush under its own EntityID, in list order; a repeated EntityID throws std::invalid_argument.
    explicit GardenEntity(const std::vector<std::shared_ptr<IBushMetaData>>& bushesMetaData);

    // Identifies this object during one run only; it is neither stored nor stable.
    int EntityID() const override { return _entityID; }
    OrderedMap<int, std::shared_ptr<IBushMetaData>>& BushesMetaData() override { return _bushesMetaData; }
    const OrderedMap<int, std::shared_ptr<IBushMetaData>>& BushesMetaData() const override {
        return _bushesMetaData;
    }

private:
    int _entityID;
    OrderedMap<int, std::shared_ptr<IBushMetaData>> _bushesMetaData;
};

} // namespace ov::data
