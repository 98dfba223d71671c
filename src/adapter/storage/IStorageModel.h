#pragma once

#include "adapter/contract/IModel.h"
#include "adapter/storage/IIngredientModel.h"
#include "data/entity/ICanBeDirty.h"

#include <memory>
#include <vector>

namespace ov::adapter {

// The storage window's two lists; dirty after every storage change until the window rebuilds them.
class IStorageModel : public IModel, public virtual data::ICanBeDirty {
public:
    using Ingredients = std::vector<std::shared_ptr<IIngredientModel>>;

    // The owned ingredients, in storage order.
    virtual const Ingredients& OwnedIngredients() const = 0;
    // Every other ingredient of the content.
    virtual const Ingredients& InactiveIngredients() const = 0;
    // Replaces both lists and clears IsDirty.
    virtual void RefreshIngredients(Ingredients storageIngredients, Ingredients inactiveIngredients) = 0;
};

} // namespace ov::adapter
