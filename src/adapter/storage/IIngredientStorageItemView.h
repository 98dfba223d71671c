#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IShowable.h"

#include <memory>
#include <string>

namespace ov::adapter {

// One entry of the storage window.
class IIngredientStorageItemView : public virtual IView,
                                   public virtual data::IShowable,
                                   public virtual data::IClickable {
public:
    // The count is the localised quantity format with the amount as {0}.
    virtual void UpdateItem(const std::string& title, int amount,
                            const std::shared_ptr<data::IHaveIcon>& iconHolder,
                            const std::string& quantityFormat) = 0;
};

} // namespace ov::adapter
