#pragma once

#include "data/entity/IStorageEntity.h"

namespace ov::data {

// The ingredients the player owns; the storage service fills and changes the map.
class StorageEntity : public IStorageEntity {
public:
    StorageEntity();

    // Identifies this object during one run only; it is neither stored nor stable.
    int EntityID() const override { return _entityID; }
    OrderedMap<std::shared_ptr<IIngredientEntity>, int>& Ingredients() override { return _ingredients; }
    const OrderedMap<std::shared_ptr<IIngredientEntity>, int>& Ingredients() const override {
        return _ingredients;
    }

private:
    int _entityID;
    OrderedMap<std::shared_ptr<IIngredientEntity>, int> _ingredients;
};

} // namespace ov::data
