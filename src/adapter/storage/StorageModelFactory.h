/*
 * Splits ingredients into those a storage holds and those it lacks, and hands both lists to a new
 * model. Between calls it keeps nothing but the two factories, so one instance can serve several
 * storages.
 */
#pragma once

#include "adapter/storage/IIngredientModelFactory.h"
#include "adapter/storage/IStorageModelFactory.h"
#include "common/locator/ILocator.h"
#include "data/factory/IGameSettingsFactory.h"

#include <memory>

namespace ov::adapter {

class StorageModelFactory final : public IStorageModelFactory {
public:
    // Looks up IIngredientModelFactory and IGameSettingsFactory at once.
    explicit StorageModelFactory(const std::shared_ptr<common::ILocator>& locator);

    IStorageModel::Ingredients GetStorageIngredients(const data::IStorageEntity& storageEntity) override;
    // Walks the game settings' ingredients, so the settings set their order.
    IStorageModel::Ingredients GetInactiveIngredients(const data::IStorageEntity& storageEntity) override;
    std::shared_ptr<IStorageModel> Create(std::shared_ptr<data::IStorageEntity> data) override;

private:
    std::shared_ptr<IIngredientModelFactory> _ingredientModelFactory;
    std::shared_ptr<data::IGameSettingsFactory> _gameSettingsFactory;
};

} // namespace ov::adapter
