/*
 * Declares the store of gold and ingredients, with one update event shared by all its changes. A
 * caller making several changes brackets them with HoldUpdates and ReleaseUpdates, which nest by
 * count. Each hold needs its release, or the event stays silent.
 */
#pragma once

#include "businesslogic/context/IMetaContext.h"
#include "businesslogic/debug/IDebugService.h"
#include "businesslogic/service/IStorageService.h"
#include "common/event/Event.h"
#include "common/locator/ILocator.h"

#include <memory>

namespace ov::businesslogic {

class StorageService : public IStorageService {
public:
    // Takes the meta context's storage entity once; looks up IDebugService at once.
    StorageService(std::shared_ptr<IMetaContext> metaContext,
                   const std::shared_ptr<common::ILocator>& locator);

    void UpdateStorage(const BerryAmount& data) override;
    void UpdateStorage(const IngredientAmount& data) override;
    // Adds the whole batch and announces once; null entries are skipped.
    void UpdateStorage(const std::vector<std::shared_ptr<IngredientAmount>>& data) override;
    void UpdateStorage(const data::IRecipeEntity& recipe) override;
    bool IsEnoughGold(const data::IProductEntity& product) const override;
    // Checks and takes in one call; false means nothing was changed or announced.
    bool RemoveGold(const data::IProductEntity& product) override;
    void AddGold(int data) override;
    int
    GetStoragedAmountByIngredient(const std::shared_ptr<data::IIngredientEntity>& ingredient) const override;
    bool CheckIngredientAvailability(const data::IIngredientData* ingredientData) const override;
    // Null when there is no storage entity, so test it before use.
    const IngredientMap* GetAvailableIngredients() const override;
    common::IEvent<>& OnUpdateStorage() override { return _onUpdateStorage; }
    void HoldUpdates() override;
    void ReleaseUpdates() override;
    int Gold() const override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    // Neither this nor RemoveIngredient announces; the public methods do so once, after their last
    // change.
    void AddIngredient(const std::shared_ptr<data::IIngredientEntity>& ingredient, int amount);
    void RemoveIngredient(const std::shared_ptr<data::IIngredientEntity>& ingredient, int amount);
    void Announce();

    std::shared_ptr<IMetaContext> _metaContext;
    std::shared_ptr<data::IStorageEntity> _storage;
    std::shared_ptr<IDebugService> _debugService;
    common::Event<> _onUpdateStorage;
    // Number of open holds; above zero, announcements are deferred.
    int _holds = 0;
    // One flag for any number of deferred announcements: three changes under a hold lead to one
    // event.
    bool _changedWhileHeld = false;
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
