#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IShowable.h"

#include <memory>
#include <string>

namespace ov::adapter {

// One ingredient line of the recipe card: the required against the stored amount.
class IIngredientRecipeItemView : public virtual IView, public virtual data::IShowable {
public:
    virtual void UpdateItem(const std::string& title, int amount, int storageAmount,
                            const std::shared_ptr<data::IHaveIcon>& iconHolder) = 0;
};

} // namespace ov::adapter
