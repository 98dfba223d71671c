#pragma once

#include "adapter/contract/IModel.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IIngredientData.h"

#include <memory>
#include <string>

namespace ov::adapter {

// One ingredient with an amount (owned, or required by a recipe) and what the views show of it.
// Immutable: a changed amount is a new model.
class IIngredientModel : public IModel, public virtual data::IIngredientData {
public:
    // Localisation keys.
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    virtual std::shared_ptr<data::IHaveIcon> IconHolder() const = 0;
    virtual std::shared_ptr<data::IHaveIcon> InactiveIconHolder() const = 0;
    // A localisation key whose text formats the amount as {0}.
    virtual std::string QuantityFormat() const = 0;
};

} // namespace ov::adapter
