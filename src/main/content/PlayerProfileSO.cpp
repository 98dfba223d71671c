#include "main/content/PlayerProfileSO.h"

#include <utility>

namespace ov::main {

PlayerProfileSO::PlayerProfileSO(std::string assetName) : BaseEntitySO(std::move(assetName)) {}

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

} // namespace ov::main
