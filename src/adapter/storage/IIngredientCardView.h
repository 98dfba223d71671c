/*
 * Describes a card that is filled through UpdateView and is shown, hidden and clicked through the
 * interfaces it inherits.
 */
#pragma once

#include "adapter/contract/IView.h"
#include "data/entity/IClickable.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IHideable.h"
#include "data/entity/IShowable.h"

#include <memory>
#include <string>

namespace ov::adapter {

// The modal card of an owned ingredient.
class IIngredientCardView : public virtual IView,
                            public virtual data::IShowable,
                            public virtual data::IHideable,
                            public virtual data::IClickable {
public:
    // Takes separate values, not a model. StorageAdapter calls it before Show and passes the
    // quantity format and the amount apart, so the implementation has to combine them.
    virtual void UpdateView(const std::shared_ptr<data::IHaveIcon>& iconHolder, const std::string& title,
                            const std::string& description, const std::string& quantityFormat,
                            int quantity) = 0;
};

} // namespace ov::adapter
