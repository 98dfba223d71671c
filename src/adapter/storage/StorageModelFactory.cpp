/*
 * Builds a storage model from two lists: the ingredients the storage entity holds, with their
 * amounts, and those the game settings list but the entity lacks, with amount 0. Create fills both
 * from the same entity, and the ingredient models come from the injected factory.
 */
#include "adapter/storage/StorageModelFactory.h"

#include "adapter/storage/StorageModel.h"

#include <utility>

namespace ov::adapter {

StorageModelFactory::StorageModelFactory(const std::shared_ptr<common::ILocator>& locator)
    : _ingredientModelFactory(locator->Get<IIngredientModelFactory>()),
      _gameSettingsFactory(locator->Get<data::IGameSettingsFactory>()) {}

IStorageModel::Ingredients
StorageModelFactory::GetStorageIngredients(const data::IStorageEntity& storageEntity) {
    IStorageModel::Ingredients models;
    for (const auto& [ingredient, amount] : storageEntity.Ingredients()) {
        models.push_back(_ingredientModelFactory->Create(ingredient, amount));
    }
    return models;
}

IStorageModel::Ingredients
StorageModelFactory::GetInactiveIngredients(const data::IStorageEntity& storageEntity) {
    IStorageModel::Ingredients models;
    for (const auto& [id, ingredient] : _gameSettingsFactory->Ingredients()) {
        // Membership decides, not the amount: an ingredient held with amount 0 stays in the first
        // list and is not repeated here.
        if (!storageEntity.Ingredients().Contains(ingredient)) {
            models.push_back(_ingredientModelFactory->Create(ingredient, 0));
        }
    }
    return models;
}

std::shared_ptr<IStorageModel> StorageModelFactory::Create(std::shared_ptr<data::IStorageEntity> data) {
    // data is dereferenced at once, so it must not be null.
    return std::make_shared<StorageModel>(GetStorageIngredients(*data), GetInactiveIngredients(*data));
}

} // namespace ov::adapter
