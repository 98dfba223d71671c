#pragma once

#include "common/event/IEvent.h"
#include "common/locator/IService.h"
#include "data/entity/IBerryEntity.h"
#include "data/entity/IIngredientData.h"
#include "data/entity/IIngredientEntity.h"
#include "data/entity/IProductEntity.h"
#include "data/entity/IRecipeEntity.h"
#include "data/structure/OVPair.h"
#include "data/structure/OrderedMap.h"

#include <memory>
#include <vector>

namespace ov::businesslogic {

// The only writer of the ingredient amounts and of the gold. Every change raises OnUpdateStorage once;
// the profile's save is its first subscriber.
class IStorageService : public virtual common::IService {
public:
    using IngredientAmount = data::OVPair<std::shared_ptr<data::IIngredientEntity>, int>;
    using BerryAmount = data::OVPair<std::shared_ptr<data::IBerryEntity>, int>;
    using IngredientMap = data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int>;

    // The berries picked in a level.
    virtual void UpdateStorage(const BerryAmount& data) = 0;
    virtual void UpdateStorage(const IngredientAmount& data) = 0;
    // The profile's ingredients at start-up; null elements (unknown content) are skipped.
    virtual void UpdateStorage(const std::vector<std::shared_ptr<IngredientAmount>>& data) = 0;
    // Cooking: gold plus the price, the recipe's ingredients removed; availability is not checked.
    virtual void UpdateStorage(const data::IRecipeEntity& recipe) = 0;
    virtual bool IsEnoughGold(const data::IProductEntity& product) const = 0;
    virtual bool RemoveGold(const data::IProductEntity& product) = 0;
    virtual void AddGold(int data) = 0;
    virtual int
    GetStoragedAmountByIngredient(const std::shared_ptr<data::IIngredientEntity>& ingredient) const = 0;
    virtual bool CheckIngredientAvailability(const data::IIngredientData* ingredientData) const = 0;
    // The live map itself; null when there is no storage entity.
    virtual const IngredientMap* GetAvailableIngredients() const = 0;
    virtual common::IEvent<>& OnUpdateStorage() = 0;
    // While held (holds nest), changes raise OnUpdateStorage only once, when the last hold is released:
    // an operation of several changes then reaches the save as a whole.
    virtual void HoldUpdates() = 0;
    virtual void ReleaseUpdates() = 0;
    virtual int Gold() const = 0;
};

} // namespace ov::businesslogic
