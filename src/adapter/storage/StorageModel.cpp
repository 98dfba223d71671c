/*
 * Replaces both ingredient lists together and then clears the dirty flag, so a cleared flag means
 * that neither list is left over from before the refresh.
 */
#include "adapter/storage/StorageModel.h"

#include <utility>

namespace ov::adapter {

StorageModel::StorageModel(Ingredients ingredients, Ingredients inactiveIngredients)
    : _ingredients(std::move(ingredients)), _inactiveIngredients(std::move(inactiveIngredients)) {}

void StorageModel::RefreshIngredients(Ingredients storageIngredients, Ingredients inactiveIngredients) {
    _ingredients = std::move(storageIngredients);
    _inactiveIngredients = std::move(inactiveIngredients);
    _isDirty = false;
}

} // namespace ov::adapter
