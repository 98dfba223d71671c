/*
 * Holds the authored starting values and answers the profile interface with empty records.
 * PlayerProfileFactory reads the Default... getters instead, so code that goes through the
 * interface sees no starting ingredients, bushes or recipes.
 */
#include "main/content/PlayerProfileSO.h"

#include "main/content/FieldTable.h"

#include <utility>

namespace ov::main {

PlayerProfileSO::PlayerProfileSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

// The interface returns a reference, so the empty list must outlive the call; a static one does,
// and all instances share it.
const std::vector<data::SerializableIngredientData>& PlayerProfileSO::IngredientsData() const {
    static const std::vector<data::SerializableIngredientData> none;
    return none;
}

const std::vector<data::SerializableBushMetaData>& PlayerProfileSO::BushesMetaData() const {
    static const std::vector<data::SerializableBushMetaData> none;
    return none;
}

const std::vector<int>& PlayerProfileSO::Recipes() const {
    static const std::vector<int> none;
    return none;
}

void PlayerProfileSO::SetTutorialPassedSteps(std::shared_ptr<std::vector<int>> tutorialPassedSteps) {
    _tutorialPassedSteps = std::move(tutorialPassedSteps);
}

// Music, sound and tutorial state have no entry here, so content files cannot set them through
// this table.
const FieldTable<PlayerProfileSO>& PlayerProfileSO::Fields() {
    static const FieldTable<PlayerProfileSO> table =
        FieldTable<PlayerProfileSO>()
            .Objects("_ingredientsData", &PlayerProfileSO::_ingredientsData, IngredientData::Fields(),
                     {0, false, IngredientData::INGREDIENT_FIELD}, IngredientData::Make)
            .Int("_goldData", &PlayerProfileSO::_goldData)
            .Reference("_defaultBush", &PlayerProfileSO::_defaultBush, "bush")
            .References("_defaultRecipes", &PlayerProfileSO::_defaultRecipes, "recipe", {0, true});
    return table;
}

} // namespace ov::main
