#pragma once

#include "data/entity/IHaveDescription.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IHaveMetaView.h"
#include "data/entity/IHaveTitle.h"
#include "data/entity/IRecipeEntity.h"
#include "main/content/AssetReference.h"
#include "main/content/BaseEntitySO.h"
#include "main/content/IngredientData.h"
#include "main/content/SimpleIconHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace ov::main {

template <typename T> class FieldTable;

// A recipe: what it needs, the gold it earns and the recipe it unlocks. Its text identity is ID_INDEX
// followed by its recipe number.
class RecipeSO : public BaseEntitySO,
                 public virtual data::IRecipeEntity,
                 public virtual data::IHaveIcon,
                 public virtual data::IHaveTitle,
                 public virtual data::IHaveDescription,
                 public virtual data::IHaveMetaView<AssetReference> {
public:
    // The fields content files give this asset.
    static const FieldTable<RecipeSO>& Fields();

    static constexpr int ID_INDEX = 25;

    explicit RecipeSO(std::string assetName);

    std::string GetStringID() const override;

    int Price() const override { return _price; }
    std::vector<std::shared_ptr<data::IIngredientData>> Ingredients() const override;
    std::shared_ptr<data::IRecipeEntity> NextRecipeToOpen() const override { return _nextRecipeToOpen; }
    std::shared_ptr<void> GetIconErased(std::type_index imageType) const override;
    std::string Title() const override { return _title; }
    std::string Description() const override { return _description; }
    AssetReference MetaView() const override { return _listItemView; }

    int RecipeNumber() const { return _entityID; }
    const std::vector<std::shared_ptr<IngredientData>>& IngredientList() const { return _ingredients; }
    std::shared_ptr<RecipeSO> NextRecipe() const { return _nextRecipeToOpen; }
    // Ends the chain here; the loader cuts a chain that comes back to itself.
    void ClearNextRecipe() { _nextRecipeToOpen = nullptr; }

private:
    int _entityID = 0;
    int _price = 0;
    std::string _title;
    std::string _description;
    SimpleIconHolder _icon;
    std::vector<std::shared_ptr<IngredientData>> _ingredients;
    std::shared_ptr<RecipeSO> _nextRecipeToOpen;
    AssetReference _listItemView;
};

} // namespace ov::main
