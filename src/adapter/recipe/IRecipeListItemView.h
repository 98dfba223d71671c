#pragma once

#include "adapter/contract/IView.h"
#include "adapter/recipe/IRecipeListView.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IHaveParent.h"
#include "data/entity/IShowable.h"
#include "data/structure/OrderedMap.h"

#include <memory>
#include <string>

namespace ov::adapter {

// One entry of the recipe list: a normal entry or a closed one that only warns.
class IRecipeListItemView : public virtual IView,
                            public virtual data::IHaveParent<std::shared_ptr<IRecipeListView>>,
                            public virtual data::IClickable,
                            public virtual data::IShowable {
public:
    using IngredientStates = data::OrderedMap<std::shared_ptr<data::IHaveIcon>, bool>;

    virtual void UpdateItem(const std::string& title, int price,
                            const std::shared_ptr<data::IHaveIcon>& iconHolder) = 0;
    virtual void UpdateUnlockState(bool state) = 0;
    // Each ingredient's picture and whether the storage holds its required amount, in recipe order.
    virtual void UpdateIngredientsData(const IngredientStates& ingredientIcon2state) = 0;
};

} // namespace ov::adapter
