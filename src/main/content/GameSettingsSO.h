#pragma once

#include "data/entity/IGameSettings.h"
#include "main/content/BaseIngredientSO.h"
#include "main/content/BerrySO.h"
#include "main/content/BushSO.h"
#include "main/content/RecipeSO.h"

#include <memory>
#include <string>
#include <vector>

namespace ov::main {

template <typename T> class FieldTable;

// The game's content lists. Ingredients are the ones that are not berries: the game-settings factory
// adds the berries itself, so a berry listed here too makes it fail.
class GameSettingsSO : public data::IGameSettings {
public:
    // The fields content files give this asset.
    static const FieldTable<GameSettingsSO>& Fields();

    explicit GameSettingsSO(std::string assetName);

    std::vector<std::shared_ptr<data::IBerryEntity>> Berries() const override;
    std::vector<std::shared_ptr<data::IBushEntity>> Bushes() const override;
    std::vector<std::shared_ptr<data::IRecipeEntity>> Recipes() const override;
    std::vector<std::shared_ptr<data::IIngredientEntity>> Ingredients() const override;

    const std::vector<std::shared_ptr<BerrySO>>& BerryList() const { return _berries; }
    const std::vector<std::shared_ptr<RecipeSO>>& RecipeList() const { return _recipes; }
    const std::vector<std::shared_ptr<BushSO>>& BushList() const { return _bushes; }
    const std::vector<std::shared_ptr<BaseIngredientSO>>& IngredientList() const { return _ingredients; }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::vector<std::shared_ptr<BerrySO>> _berries;
    std::vector<std::shared_ptr<RecipeSO>> _recipes;
    std::vector<std::shared_ptr<BushSO>> _bushes;
    std::vector<std::shared_ptr<BaseIngredientSO>> _ingredients;
};

} // namespace ov::main
