/*
 * Changes the economy's values and then notifies, so handlers find the new value already stored.
 */
#include "businesslogic/context/MetaContext.h"

#include <utility>

namespace ov::businesslogic {

MetaContext::MetaContext(std::shared_ptr<data::IStorageEntity> storage,
                         std::shared_ptr<data::IGardenEntity> garden)
    : _storage(std::move(storage)), _garden(std::move(garden)) {}

void MetaContext::UpdateGoldContext(const data::IRecipeEntity& recipe) {
    // With 50 gold and a price of 20, Gold's handlers receive 70 before OnChanged handlers run.
    _gold.SetField(_gold.Field() + recipe.Price());
    _onChanged.Invoke();
}

void MetaContext::UpdateGoldContext(const data::IPlayerProfileEntity& playerProfile) {
    // Replaces the amount instead of adding to it, so calling this twice with one profile changes
    // nothing further.
    _gold.SetField(playerProfile.GoldData());
}

void MetaContext::UpdateStorageContext(std::shared_ptr<data::IStorageEntity> storage) {
    _storage = std::move(storage);
    _onChanged.Invoke();
}

void MetaContext::UpdateRecipes(std::vector<int> recipes) {
    _recipes = std::move(recipes);
    _onChanged.Invoke();
}

} // namespace ov::businesslogic
